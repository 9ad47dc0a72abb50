// The system's list view as a white-on-black report of two columns: single selection, editable names, sorting.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "forms/image_list.h"
#include "forms/native_control.h"

namespace forms {

class ListView : public NativeControl {
public:
    enum class SortType { CaseSensitive, IgnoringCase };
    enum class SortOrder { Ascending, Descending };

    struct Item {
        std::string text;
        std::string subItem;
    };

    // While one exists, the list is neither laid out nor repainted for each change. Let no messages run
    // meanwhile.
    class Batch : platform::Immovable {
    public:
        explicit Batch(ListView& list);
        ~Batch();

    private:
        ListView& list_;
        bool visible_;
    };

    ListView(Container& parent, const Box& box, const Font& font, SortType sortType);

    void SetVisible(bool visible) { SetShown(visible); }
    void AddColumn(std::string_view text, Twips width);
    void SetImageList(const ImageList& images);

    // `image` counts from 1. A list that is sorted by its first column stays sorted; otherwise this appends.
    void Add(const Item& item, int image);
    void Clear();

    size_t Count() const { return rows_.size(); }
    Item At(size_t position) const;

    bool HasSelection() const;
    void ClearSelection();

    SortOrder Order() const { return order_; }
    void Sort(size_t column, SortOrder order);

    platform::Event<> BeforeLabelEdit;
    platform::Event<size_t> ColumnClick;
    platform::Event<const Item&, MouseButton> ItemClick, ItemDblClick;

    // A right button-down beside every item, before it changes the selection.
    platform::Event<> BlankRightDown;

private:
    using Row = std::array<std::wstring, 2>;

    void Create() override;
    LRESULT OnNotify(NMHDR& header) override;
    LRESULT OnMessage(const Message& message) override;

    static int CALLBACK CompareRows(LPARAM first, LPARAM second, LPARAM self);
    int Compare(const Row& first, const Row& second) const;
    size_t RowIndexAt(size_t position) const;
    size_t InsertPosition(const Row& row) const;
    void RaiseItemEvent(const platform::Event<const Item&, MouseButton>& event, const NMHDR& header,
                        MouseButton button) const;

    SortType sortType_;
    std::optional<size_t> sortKey_;
    SortOrder order_ = SortOrder::Ascending;
    WPARAM columns_ = 0;

    // In the order of adding. Each item of the control carries the index of its row.
    std::vector<Row> rows_;
};

}  // namespace forms
