#include "forms/list_view.h"

#include <windowsx.h>

#include <utility>

#include "platform/text.h"

namespace forms {

ListView::Batch::Batch(ListView& list) : list_(list), visible_(list.Visible()) {
    list_.Send(WM_SETREDRAW, FALSE);
}

ListView::Batch::~Batch() {
    // Switching the drawing back on can also make a hidden window visible.
    list_.Send(WM_SETREDRAW, TRUE);
    list_.SetVisible(visible_);
}

ListView::ListView(Container& parent, const Box& box, const Font& font, SortType sortType)
    : NativeControl(parent, {.windowClass = WC_LISTVIEWA,
                             .box = box,
                             .style = WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_EDITLABELS |
                                      LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS,
                             .font = font}),
      sortType_(sortType) {}

void ListView::Create() {
    sortKey_.reset();
    order_ = SortOrder::Ascending;
    columns_ = 0;
    rows_.clear();

    InitializeControlLibrary(ICC_LISTVIEW_CLASSES);
    NativeControl::Create();
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
    Send(LVM_SETBKCOLOR, 0, LPARAM{kBlack});
    Send(LVM_SETTEXTBKCOLOR, 0, LPARAM{kBlack});
    Send(LVM_SETTEXTCOLOR, 0, LPARAM{kWhite});
}

void ListView::AddColumn(std::string_view text, Twips width) {
    std::wstring caption = platform::Widen(text);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = ToPixels(width);
    column.pszText = caption.data();
    Send(LVM_INSERTCOLUMNW, columns_++, &column);
}

void ListView::SetImageList(const ImageList& images) {
    Send(LVM_SETIMAGELIST, LVSIL_NORMAL, images.Handle());
    Send(LVM_SETIMAGELIST, LVSIL_SMALL, images.Handle());
}

void ListView::Add(const Item& item, int image) {
    if (!hWnd()) {
        return;
    }
    Row row{platform::Widen(item.text), platform::Widen(item.subItem)};
    LVITEMW added{};
    added.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    added.iItem = static_cast<int>(InsertPosition(row));
    added.pszText = row[0].data();
    added.iImage = image - 1;
    added.lParam = static_cast<LPARAM>(rows_.size());
    const LRESULT position = Send(LVM_INSERTITEMW, 0, &added);
    if (position < 0) {
        return;
    }
    added.iSubItem = 1;
    added.pszText = row[1].data();
    Send(LVM_SETITEMTEXTW, static_cast<WPARAM>(position), &added);
    rows_.push_back(std::move(row));
}

void ListView::Clear() {
    Send(LVM_CANCELEDITLABEL);
    Send(LVM_DELETEALLITEMS);
    rows_.clear();
}

ListView::Item ListView::At(size_t position) const {
    const Row& row = rows_.at(RowIndexAt(position));
    return {platform::Narrow(row[0]), platform::Narrow(row[1])};
}

bool ListView::HasSelection() const {
    return Send(LVM_GETSELECTEDCOUNT) > 0;
}

void ListView::ClearSelection() {
    constexpr auto kEveryItem = static_cast<WPARAM>(-1);
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED;
    Send(LVM_SETITEMSTATE, kEveryItem, &state);
}

void ListView::Sort(size_t column, SortOrder order) {
    if (column < std::tuple_size_v<Row>) {
        sortKey_ = column;
        order_ = order;
        Send(LVM_SORTITEMS, reinterpret_cast<WPARAM>(this), reinterpret_cast<LPARAM>(&CompareRows));
    }
}

int CALLBACK ListView::CompareRows(LPARAM first, LPARAM second, LPARAM self) {
    const auto& list = *reinterpret_cast<const ListView*>(self);
    return list.Compare(list.rows_[static_cast<size_t>(first)], list.rows_[static_cast<size_t>(second)]);
}

int ListView::Compare(const Row& first, const Row& second) const {
    const wchar_t* a = first[sortKey_.value_or(0)].c_str();
    const wchar_t* b = second[sortKey_.value_or(0)].c_str();
    const DWORD flags = sortType_ == SortType::IgnoringCase ? NORM_IGNORECASE : 0;
    const int result = CompareStringW(LOCALE_USER_DEFAULT, flags, a, -1, b, -1);
    return order_ == SortOrder::Ascending ? result - CSTR_EQUAL : CSTR_EQUAL - result;
}

size_t ListView::RowIndexAt(size_t position) const {
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = static_cast<int>(position);
    Send(LVM_GETITEMW, 0, &item);
    return static_cast<size_t>(item.lParam);
}

size_t ListView::InsertPosition(const Row& row) const {
    if (sortKey_ != 0) {
        return Count();
    }
    size_t low = 0;
    for (size_t high = Count(); low < high;) {
        const size_t middle = (low + high) / 2;
        if (Compare(row, rows_[RowIndexAt(middle)]) < 0) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

void ListView::RaiseItemEvent(const platform::Event<const Item&, MouseButton>& event, const NMHDR& header,
                              MouseButton button) const {
    const int position = reinterpret_cast<const NMITEMACTIVATE&>(header).iItem;
    if (position >= 0) {
        event(At(static_cast<size_t>(position)), button);
    }
}

LRESULT ListView::OnNotify(NMHDR& header) {
    switch (header.code) {
        case LVN_COLUMNCLICK:
            ColumnClick(static_cast<size_t>(reinterpret_cast<NMLISTVIEW&>(header).iSubItem));
            return 0;
        case NM_CLICK:
            RaiseItemEvent(ItemClick, header, MouseButton::Left);
            return 0;
        case NM_RCLICK:
            RaiseItemEvent(ItemClick, header, MouseButton::Right);
            return TRUE;
        case NM_DBLCLK:
            RaiseItemEvent(ItemDblClick, header, MouseButton::Left);
            return 0;
        case NM_RDBLCLK:
            RaiseItemEvent(ItemDblClick, header, MouseButton::Right);
            return 0;
        case LVN_BEGINLABELEDITW:
            BeforeLabelEdit();
            return FALSE;
        case LVN_ENDLABELEDITW: {
            const LVITEMW& edited = reinterpret_cast<NMLVDISPINFOW&>(header).item;
            if (!edited.pszText) {
                return FALSE;
            }
            rows_.at(RowIndexAt(static_cast<size_t>(edited.iItem)))[0] = edited.pszText;
            return TRUE;
        }
        default:
            return 0;
    }
}

LRESULT ListView::OnMessage(const Message& message) {
    if (message.id == WM_RBUTTONDOWN) {
        LVHITTESTINFO hit{};
        hit.pt = {GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
        if (Send(LVM_HITTEST, 0, &hit) < 0) {
            BlankRightDown();
            // The control would wait for a release that a menu of the handler has already taken.
            if (hWnd() != message.window || GetKeyState(VK_RBUTTON) >= 0) {
                return 0;
            }
        }
    }
    return NativeControl::OnMessage(message);
}

}  // namespace forms
