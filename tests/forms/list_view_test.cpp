/*
 * Tests that a list view sorts correctly while it is filled and after a name is edited. Each check
 * goes through Rows, which reads the cells back from the Windows control and compares them with
 * the list's own items, so the two cannot drift apart unnoticed.
 */
#include "forms/list_view.h"

#include "forms/form.h"
#include "tests/support/check.h"

namespace forms {
namespace {

using testing::ElementsAre;

struct ListForm : Form {
    explicit ListForm(ListView::SortType type)
        : Form({.width = {6000}, .height = {3000}}), list(*this, {0, 0, 6000, 3000}, {}, type) {
        // The control gets its window on loading, so the columns can be added only after this.
        Load();
        list.AddColumn("Name", {3000});
        list.AddColumn("Path", {3000});
    }

    void Add(const std::string& name, const std::string& path) { list.Add({name, path}, 1); }

    // As the control itself has them.
    std::vector<std::string> Rows() const {
        // Asks the control by message and not through ListView. The buffer holds 31 characters and
        // the terminator, enough for the short texts used here.
        const auto cell = [this](size_t row, int column) {
            std::array<char, 32> text{};
            LVITEMA item{};
            item.iSubItem = column;
            item.pszText = text.data();
            item.cchTextMax = text.size();
            SendMessageW(list.hWnd(), LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
            return std::string(text.data());
        };
        std::vector<std::string> rows;
        for (size_t row = 0; row < list.Count(); ++row) {
            rows.push_back(cell(row, 0) + cell(row, 1));
            EXPECT_EQ(list.At(row).text + list.At(row).subItem, rows.back());
        }
        return rows;
    }

    ListView list;
};

TEST(ListViews, StayRightWhenSortedWhileBeingFilled) {
    ListForm form(ListView::SortType::IgnoringCase);
    form.Add("b", "3");
    form.Add("D", "1");
    form.list.Sort(0, ListView::SortOrder::Descending);
    form.Add("c", "4");
    form.Add("A", "2");
    form.Add("e", "5");
    // Rows added after the sort go to their places by name, with case ignored: D stands between e
    // and c, where a comparison by character code would put it after b.
    EXPECT_THAT(form.Rows(), ElementsAre("e5", "D1", "c4", "b3", "A2"));

    form.list.Sort(1, ListView::SortOrder::Ascending);
    form.Add("f", "0");
    // The path 0 would come first in ascending order, yet the new row stays last.
    EXPECT_THAT(form.Rows(), ElementsAre("D1", "A2", "b3", "c4", "e5", "f0")) << "sorted by path, it appends";
}

TEST(ListViews, SortByTheEditedNameAndMindCaseWhenAsked) {
    ListForm form(ListView::SortType::CaseSensitive);
    form.Add("Alpha", "1");
    form.Add("A", "2");
    form.Add("alpha", "3");
    form.Show();
    // Label editing needs the keyboard focus, hence the Show before it. The Return key then
    // commits Zed in place of A.
    SetWindowTextW(ListView_EditLabel(form.list.hWnd(), 1), L"Zed");
    SendMessageW(ListView_GetEditControl(form.list.hWnd()), WM_KEYDOWN, VK_RETURN, 0);
    form.list.Sort(0, ListView::SortOrder::Ascending);
    // Sorted by its old name, A, the edited row would come first. With case minded, alpha goes
    // before Alpha although it was added later.
    EXPECT_THAT(form.Rows(), ElementsAre("alpha3", "Alpha1", "Zed2"));
}

}  // namespace
}  // namespace forms
