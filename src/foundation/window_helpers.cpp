/*
 * Carries out wheel scrolling, anchored resizing, image scaling, column fitting and type-ahead for
 * the windows. A hook call stores a registration and installs an event filter, which turns wheel
 * events into notches and looks the registration up again at each one. Anchored resizing needs a
 * layout saved first by Form_Control_Position_Save; later resizes compute from those recorded
 * values in twips and convert to pixels only when the geometry is set. Type-ahead keeps its keys
 * in an object owned by the list, which follows the list's model signals.
 */
#include "foundation/window_helpers.h"

#include "foundation/logs.h"
#include "foundation/main_form.h"
#include "platform/controls.h"
#include "platform/flexgrid.h"
#include "platform/twips.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

// Stays at 96 until Image_Control_Resize_For_DPI first runs.
int intScreenDPI = 96;

namespace {

// Both lists hold at most one entry per control. The pointers in them turn null when a control is
// destroyed, so an entry can outlive its control until a later hook or unhook call removes it.
std::vector<clsSubClassData> gridRegistrations;
std::vector<clsSubClassData_PictureBox> pictureBoxRegistrations;

// Turns the wheel events of one control into notches of 120 angle units (a
// fine-grained wheel or a touch pad adds up to a notch) and consumes them.
class WheelFilter : public QObject {
public:
    // The owner becomes the Qt parent, so the filter is deleted with it. The key is the control by
    // which notch() finds the registration, and the object name is what removeFilter searches for.
    WheelFilter(QObject* owner, QObject* key) : QObject(owner), m_key(key) { setObjectName(kName); }
    static constexpr const char* kName = "torvanel_wheel_filter";

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Wheel) return false;
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta == 0) return false;  // a sideways wheel is not the vertical wheel
        // The rest under a full notch is kept for the next event: three deltas of 40 give one
        // notch at the third, and a delta of -300 gives two notches toward the user and leaves
        // -60.
        m_pending += delta;
        while (std::abs(m_pending) >= 120) {
            const bool towardUser = m_pending < 0;
            m_pending += towardUser ? 120 : -120;
            notch(towardUser);
        }
        // Consumed even when no full notch has come together, so that the control's own wheel
        // handling does not scroll as well.
        return true;
    }

private:
    // The registration is read at each notch, so a distance or scroll bar changed by hooking again
    // takes effect without a new filter. With no entry for the key the notch does nothing.
    void notch(bool towardUser) {
        for (const clsSubClassData& entry : gridRegistrations)
            if (entry.objGrid == m_key) return Grid_Wheel_Notch(entry, towardUser);
        for (const clsSubClassData_PictureBox& entry : pictureBoxRegistrations)
            if (entry.objPictureBox == m_key) return PictureBox_Wheel_Notch(entry, towardUser);
    }

    QObject* m_key;
    int m_pending = 0;
};

// Drops the entries whose control, named by the member pointer, has been destroyed.
template <class Entries, class Member>
void prune(Entries& entries, Member member) {
    std::erase_if(entries, [&](const auto& e) { return (e.*member).isNull(); });
}

void removeFilter(QObject* watched, QObject* owner) {
    // Only direct children are searched, so the filters of hooked controls nested inside the owner
    // stay. The watched object and the owner differ for a grid, where the viewport is watched but
    // the grid owns the filter.
    for (QObject* f : owner->findChildren<QObject*>(WheelFilter::kName, Qt::FindDirectChildrenOnly)) {
        watched->removeEventFilter(f);
        delete f;
    }
}

// The type-ahead's keys of one list (each entry trimmed and in upper case).
// Entries added at the end of the list (a refill after the list was emptied)
// add their keys as they come; any other change makes the keys again at the
// next look-up. In a list whose keys ascend, the entries that start with a text
// follow each other from the first key not below it, so a binary search finds
// the first; otherwise every key is tried.
class Type_Ahead_Index : public QObject {
public:
    // Being a child of the list, the index is deleted with it. It starts invalid, so a list that
    // already has entries is read in full at the first look-up, unless it is emptied before that.
    explicit Type_Ahead_Index(QListWidget* list) : QObject(list), m_list(list), m_model(list->model()) {
        QAbstractItemModel* model = m_model;
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) { added(first, last); });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { emptiedOrChanged(); });
        connect(model, &QAbstractItemModel::rowsMoved, this, [this] { m_valid = false; });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { emptiedOrChanged(); });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { m_valid = false; });
        connect(model, &QAbstractItemModel::dataChanged, this, [this] { m_valid = false; });
    }

    // The first entry whose key starts with `wanted`, or -1.
    int firstStartingWith(const QString& wanted) {
        // Invalid keys are made again only here, so a run of changes to the list costs one rebuild
        // at most, at the next search.
        if (!m_valid) rebuild();
        if (m_ascending) {
            // With the keys ADAMS, BAKER and BROWN, the text B leads to BAKER and gives 1. The
            // text C leads past the end, and BL leads to BROWN, which does not start with it; both
            // give -1.
            const auto at = std::lower_bound(m_keys.cbegin(), m_keys.cend(), wanted);
            return at != m_keys.cend() && at->startsWith(wanted) ? static_cast<int>(at - m_keys.cbegin()) : -1;
        }
        for (int i = 0; i < m_keys.size(); ++i)
            if (m_keys[i].startsWith(wanted)) return i;
        return -1;
    }

private:
    // Read through the model: it also signals while the list is being destroyed.
    void emptiedOrChanged() {
        // An empty list needs no reading, so its empty key list is already right and counts as
        // ascending. When entries remain, the positions of the keys may have shifted and all are
        // made again later.
        m_valid = m_model->rowCount() == 0;
        if (!m_valid) return;
        m_keys.clear();
        m_ascending = true;
    }
    void added(int first, int last) {
        // Keys can only be appended while they match the rows one to one. An insertion before the
        // end, or one into keys already out of step, leaves the work to rebuild().
        if (!m_valid || first != m_keys.size()) {
            m_valid = false;
            return;
        }
        m_keys.reserve(last + 1);
        for (int i = first; i <= last; ++i) {
            m_keys.push_back(m_model->index(i, 0).data().toString().trimmed().toUpper());
            // The first new key is also compared with the last one from before this insertion. One
            // descent is enough to turn off the binary search until the list is emptied or the
            // keys are rebuilt.
            if (i > 0 && m_keys[i] < m_keys[i - 1]) m_ascending = false;
        }
    }
    void rebuild() {
        m_keys.clear();
        m_keys.reserve(m_list->count());
        for (int i = 0; i < m_list->count(); ++i) m_keys.push_back(m_list->item(i)->text().trimmed().toUpper());
        // Equal neighbours still count as ascending; lower_bound then finds the first of them.
        m_ascending = std::is_sorted(m_keys.cbegin(), m_keys.cend());
        m_valid = true;
    }

    QListWidget* m_list;
    QAbstractItemModel* m_model;
    QStringList m_keys;
    bool m_ascending = false;
    bool m_valid = false;
};

Type_Ahead_Index& typeAheadIndexOf(QListWidget* list) {
    // The class has no Q_OBJECT macro, so dynamic_cast has to tell it from the list's other
    // children. Reusing the one found keeps a single index per list.
    for (QObject* child : list->children())
        if (auto* index = dynamic_cast<Type_Ahead_Index*>(child)) return *index;
    return *new Type_Ahead_Index(list);
}

}  // namespace

void Grid_Wheel_Notch(const clsSubClassData& entry, bool towardUser) {
    platform::FlexGrid* grid = entry.objGrid;
    if (!grid) return;
    // A turn toward the user moves down the rows. The range check comes before the fixed rows are
    // considered: from top row 2 with a distance of 3, a turn away gives -1 and the grid stays at
    // 2, while a result of 0 under one fixed row becomes 1.
    const int top = grid->TopRow() + (towardUser ? entry.nDistance : -entry.nDistance);
    if (top < 0 || top >= grid->Rows()) return;  // outside the grid: ignored
    grid->setTopRow(std::max(top, grid->FixedRows()));
}

void PictureBox_Wheel_Notch(const clsSubClassData_PictureBox& entry, bool towardUser) {
    QScrollBar* bar = entry.objVScroll;
    if (!bar) return;
    const int value = bar->value() + (towardUser ? entry.nDistance : -entry.nDistance);
    // Unlike the grid, the bar goes to its end when a notch would pass it. The inner max keeps the
    // upper bound from falling below 0, as std::clamp requires.
    bar->setValue(std::clamp(value, 0, std::max(bar->maximum(), 0)));
}

void Grid_Wheel_Scroll_Hook(platform::FlexGrid* objGrid, int nDistance) {
    if (!objGrid) return;
    // Removing the entries of destroyed grids here keeps the list from growing as windows come and
    // go without unhooking.
    prune(gridRegistrations, &clsSubClassData::objGrid);
    for (clsSubClassData& entry : gridRegistrations) {
        if (entry.objGrid == objGrid) {
            entry.nDistance = nDistance;
            return;
        }
    }
    gridRegistrations.push_back({objGrid, nDistance});
    // A scroll area gets its wheel events at its viewport, so the filter is installed there. The
    // grid is its parent, which is where Grid_Wheel_Scroll_UnHook looks for it.
    objGrid->viewport()->installEventFilter(new WheelFilter(objGrid, objGrid));
}

void Grid_Wheel_Scroll_UnHook(platform::FlexGrid* objGrid) {
    if (!objGrid) return;
    std::erase_if(gridRegistrations, [&](const clsSubClassData& e) { return e.objGrid == objGrid || !e.objGrid; });
    removeFilter(objGrid->viewport(), objGrid);
}

void PictureBox_Wheel_Scroll_Hook(QWidget* objPictureBox, QScrollBar* objVScroll, int nDistance) {
    if (!objPictureBox) return;
    prune(pictureBoxRegistrations, &clsSubClassData_PictureBox::objPictureBox);
    for (clsSubClassData_PictureBox& entry : pictureBoxRegistrations) {
        if (entry.objPictureBox == objPictureBox) {
            // The scroll bar is replaced too, so hooking again can tie the picture box to another
            // bar.
            entry.objVScroll = objVScroll;
            entry.nDistance = nDistance;
            return;
        }
    }
    pictureBoxRegistrations.push_back({objPictureBox, objVScroll, nDistance});
    objPictureBox->installEventFilter(new WheelFilter(objPictureBox, objPictureBox));
}

void PictureBox_Wheel_Scroll_UnHook(QWidget* objPictureBox) {
    if (!objPictureBox) return;
    std::erase_if(pictureBoxRegistrations, [&](const clsSubClassData_PictureBox& e) {
        return e.objPictureBox == objPictureBox || !e.objPictureBox;
    });
    removeFilter(objPictureBox, objPictureBox);
}

void Form_Control_Position_Save(QWidget* form, Form_Control_Layout& layout) {
    layout.clear();
    if (!form) return;
    const int formWidth = platform::pixelsToTwips(form->width());
    const int formHeight = platform::pixelsToTwips(form->height());
    for (QWidget* control : platform::formControls(form)) {
        const QRect g = control->geometry();
        Form_Control_Position_Info info;
        info.key = platform::controlKey(control);
        info.left = platform::pixelsToTwips(g.x());
        info.top = platform::pixelsToTwips(g.y());
        info.width = platform::pixelsToTwips(g.width());
        info.height = platform::pixelsToTwips(g.height());
        // The right and bottom gaps run from the control's left and top edge, not from its far
        // edges. In a window 6000 wide, a control at left 4500 with width 900 gets a right gap of
        // 1500 and a width gap of 5100. Left plus right gap therefore gives back the recorded
        // window width, which Form_Control_Resize_By_Anchor relies on.
        info.rightGap = formWidth - info.left;
        info.bottomGap = formHeight - info.top;
        info.widthGap = formWidth - info.width;
        info.heightGap = formHeight - info.height;
        // A font sized in pixels reports a point size of -1, which is recorded as 0.
        if (qobject_cast<QLabel*>(control)) info.fontSize = std::max(control->font().pointSize(), 0);
        layout.push_back(info);
    }
}

namespace {
const Form_Control_Position_Info* findRecord(const QString& key, const Form_Control_Layout& layout) {
    for (const Form_Control_Position_Info& info : layout) {
        if (info.key.isEmpty()) break;
        if (info.key == key) return &info;
    }
    return nullptr;
}

// One direction of an anchor rule (1 to 7 after taking off 10 or 50).
// Returns true when the rule changes the size.
bool anchorAxis(int rule, double newSize, double recordedSize, const int posGap, const int sizeGap, const int pos0,
                const int size0, float ratio, int offset, double& pos, double& size) {
    // Take a window grown from 6000 to 7000 and a control recorded at left 4500 with width 900,
    // with no offset. Rule 1 gives left 5500, rule 2 width 1900, rule 3 left 5000 and rule 4 width
    // 1400; rule 5 gives left 5000 and width 1400, so its right edge moves by the full 1000.
    // Starting from recorded values keeps repeated resizes from adding up rounding errors.
    const double growth = newSize - recordedSize;
    switch (rule) {
    case 1: pos = newSize - posGap + offset; return false;
    case 2: size = newSize - sizeGap + offset; return true;
    case 3: pos = pos0 + growth / 2 + offset; return false;
    case 4: size = size0 + growth / 2 + offset; return true;
    case 5:
        pos = pos0 + growth / 2 + offset;
        size = size0 + growth / 2 + offset;
        return true;
    case 6: size = size0 * static_cast<double>(ratio) + offset; return true;
    case 7: pos = pos0 * static_cast<double>(ratio) + offset; return false;
    default: return false;
    }
}

// Must name the same rules under which anchorAxis assigns a size, since the caller asks before
// anything is computed.
bool ruleChangesSize(int rule) { return rule == 2 || rule == 4 || rule == 5 || rule == 6; }
}  // namespace

void Get_Form_Control_Position_Info(const QString& key, const Form_Control_Layout& layout, int& rightGap,
                                    int& bottomGap, int& widthGap, int& heightGap, int& left, int& top, int& width,
                                    int& height, int& fontSize) {
    const Form_Control_Position_Info* info = findRecord(key, layout);
    const Form_Control_Position_Info none;
    const Form_Control_Position_Info& r = info ? *info : none;
    rightGap = r.rightGap, bottomGap = r.bottomGap, widthGap = r.widthGap, heightGap = r.heightGap;
    left = r.left, top = r.top, width = r.width, height = r.height, fontSize = r.fontSize;
}

bool Resize_By_Anchors(QWidget* form, int minWidth, int minHeight, QWidget* first, int firstHorizontal,
                       int firstVertical, std::span<const Control_Anchor> anchors, const Form_Control_Layout& layout) {
    if (form->isMinimized()) return false;
    const int width = platform::pixelsToTwips(form->width()), height = platform::pixelsToTwips(form->height());
    // Being too small in one direction is enough to set both back to the minimum, and this call
    // then lays nothing out.
    if (width < minWidth || height < minHeight) {
        form->resize(platform::twipsToPixels(minWidth), platform::twipsToPixels(minHeight));
        return false;
    }
    // The first control also serves as the test for a usable layout: with nothing recorded yet it
    // fails, and the other controls are left alone.
    if (!Form_Control_Resize_By_Anchor(width, height, first, layout, firstHorizontal, firstVertical, 0, 0)) return false;
    // Names the window does not have are skipped, and a control without a record does not stop the
    // ones after it.
    for (const Control_Anchor& a : anchors)
        if (QWidget* control = form->findChild<QWidget*>(a.name))
            Form_Control_Resize_By_Anchor(width, height, control, layout, a.horizontal, a.vertical, 0, 0);
    return true;
}

bool Form_Control_Resize_By_Anchor(int newWidth, int newHeight, QWidget* control, const Form_Control_Layout& layout,
                                   int horizontalRule, int verticalRule, int horizontalOffset, int verticalOffset) {
    if (!control) return false;
    const Form_Control_Position_Info* r = findRecord(platform::controlKey(control), layout);
    if (!r || r->rightGap == 0 || r->bottomGap == 0) return false;
    // Brings both rule families to 1 to 7: 12 and 52 both become 2. A rule of 0 becomes -10 or
    // -50, which matches no case and leaves that direction as it is.
    const int h = horizontalRule - 10, v = verticalRule - 50;
    // An image control has to stretch its contents, or its picture would keep its size while the
    // label changes.
    if ((ruleChangesSize(h) || ruleChangesSize(v)) && Is_Image_Control(control))
        static_cast<QLabel*>(control)->setScaledContents(true);
    // The current geometry is the starting point, so a position or size that no rule sets keeps
    // its present value rather than its recorded one.
    const QRect g = control->geometry();
    double left = platform::pixelsToTwips(g.x()), top = platform::pixelsToTwips(g.y());
    double width = platform::pixelsToTwips(g.width()), height = platform::pixelsToTwips(g.height());
    anchorAxis(h, newWidth, r->rightGap + r->left, r->rightGap, r->widthGap, r->left, r->width, sngFormWidthRatio,
               horizontalOffset, left, width);
    anchorAxis(v, newHeight, r->bottomGap + r->top, r->bottomGap, r->heightGap, r->top, r->height, sngFormHeightRatio,
               verticalOffset, top, height);
    // A size below 0 is refused by the control; the other values still apply.
    const int w = width < 0 ? g.width() : platform::twipsToPixels(width);
    const int hgt = height < 0 ? g.height() : platform::twipsToPixels(height);
    // Position and size are applied in one call, after both directions have been computed.
    control->setGeometry(platform::twipsToPixels(left), platform::twipsToPixels(top), w, hgt);
    return true;
}

bool Is_Image_Control(const QWidget* control) {
    // Callers cast to QLabel on the strength of this check. The name comparison is case-sensitive.
    if (!qobject_cast<const QLabel*>(control)) return false;
    const QString name = control->objectName();
    return name.startsWith("img") || name.endsWith("_img");
}

void Image_Control_Resize_For_DPI(QWidget* form) {
    // An inch has 1440 twips, so 15 twips per pixel give 96 and 12 give 120. The value is set
    // before the form is checked, so a null form still updates it.
    intScreenDPI = static_cast<int>(std::lround(1440.0 / platform::twipsPerPixel()));
    if (intScreenDPI == 96 || !form) return;
    for (QWidget* control : platform::formControls(form)) {
        if (!Is_Image_Control(control)) continue;
        auto* image = static_cast<QLabel*>(control);
        // An image that already stretches is passed over. As the scaling below turns stretching
        // on, a second call on the same form does not enlarge its images again.
        if (image->hasScaledContents()) continue;
        image->setScaledContents(true);
        // At 120 dots per inch the scale is 1.25, so an image 100 pixels wide becomes 125.
        const double scale = intScreenDPI / 96.0;
        image->resize(platform::twipsToPixels(platform::pixelsToTwips(image->width()) * scale),
                      platform::twipsToPixels(platform::pixelsToTwips(image->height()) * scale));
    }
}

void Make_Image_Control_In_PictureBox(QLabel* pictureBox, QLabel*& image) {
    // Cleared first, so the caller gets nullptr rather than an old pointer when there is no
    // picture box.
    image = nullptr;
    if (!pictureBox) return;
    // The picture box owns the new label and deletes it with itself. Size and picture are copied
    // once here, so later changes to the box do not reach the image by themselves.
    image = new QLabel(pictureBox);
    image->setObjectName(platform::controlKey(pictureBox) + "_img");
    image->setGeometry(0, 0, pictureBox->width(), pictureBox->height());
    image->setPixmap(pictureBox->pixmap());
    image->setScaledContents(true);
    // A child added to a window that is already visible stays hidden until it is shown.
    image->show();
}

void SetFlexGridLastWidth(platform::FlexGrid* grid, bool wideMargin) {
    if (!grid) {
        RunTimeErr_LogSave("SetFlexGridLastWidth", Error_Text(91, "Object variable or With block variable not set"));
        return;
    }
    int sum = 0, last = -1;
    for (int c = 0; c < grid->Cols(); ++c) {
        sum += grid->ColWidth(c);
        // Columns of width 0 are passed over, so a hidden column at the end is not opened by the
        // widening.
        if (grid->ColWidth(c) > 0) last = c;
    }
    if (last < 0) return;
    const int gridWidth = grid->Width();
    if (std::abs(gridWidth - sum) >= 7500) return;
    // With a grid of 9000, columns adding up to 8000 and a last column of 1000, the narrow margin
    // gives 1910 and the wide one 1670. If the columns add up to 9500, the narrow margin shrinks
    // the last one to 410. A result of 0 or less is not applied.
    const int width = grid->ColWidth(last) + (gridWidth - sum - (wideMargin ? 330 : 90));
    if (width > 0) grid->setColWidth(last, width);
}

void SetFocus_TextBox(QLineEdit* textBox) {
    if (!textBox) return;
    // With all text selected, the next character typed replaces the old entry.
    textBox->selectAll();
    textBox->setFocus();
}

void When_Press_Up_Down_Key_ListBox_SetFocus(QListWidget* list) {
    if (!list || list->isHidden()) return;
    if (list->count() > 0 && list->selectedItems().isEmpty()) list->setCurrentRow(0);
    list->setFocus();
}

void Keep_Type_Ahead_Keys(QListWidget* list) {
    // Creating the index is all that is needed, as its constructor connects it to the list's
    // model.
    if (list) typeAheadIndexOf(list);
}

void Compare_TextBox_And_ListBox_Text(const QString& searchText, QListWidget* list) {
    if (!list) return;
    const QString wanted = searchText.trimmed().toUpper();
    // An empty text has to be handled before the search, because every key starts with it and the
    // first entry would be selected.
    if (wanted.isEmpty()) {
        list->hide();
        return;
    }
    if (list->property("tag").toString() != "NS" || list->count() == 0) return;
    // The list is shown before the search and stays shown when no entry matches.
    list->show();
    const int found = typeAheadIndexOf(list).firstStartingWith(wanted);
    // The entries before the one found (every entry when none is) end up not selected.
    const int end = found < 0 ? list->count() : found;
    // selectedIndexes returns its own list, so clearing selections inside the loop does not
    // disturb the iteration.
    for (const QModelIndex& index : list->selectionModel()->selectedIndexes())
        if (index.row() < end) list->item(index.row())->setSelected(false);
    if (found >= 0) list->setCurrentRow(found);
}

void Selected_Grid_Color_Setup(platform::FlexGrid* grid) {
    const QColor colour(22, 141, 250);
    // The colour is set only when it differs, which spares the grid a needless change.
    if (grid && grid->BackColorSel() != colour) grid->setBackColorSel(colour);
}
