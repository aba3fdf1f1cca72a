// LayoutManagerBase.cpp: the layout object's passes as wholes, the reads of the container's
// layout members, and alignment words and arrays.
#include "layout/LayoutManagerBase.h"

#include "layout/Dimension.h"
#include "layout/GeometryValue.h"
#include "layout/Margins.h"
#include "model/ArgumentHelpers.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIElementProperties.h"
#include "qvcore/ErrorCodes.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace Trelis {

namespace {

// Spacing and margins beyond this are clamped, so that sums of positions cannot overflow.
constexpr double kMaxGap = 1000000.0;

struct AlignmentWord {
    const char* word;
    const char* name;
};
// Indexed by value - 1.
const AlignmentWord kWords[] = {
    {"top", "TOP"},   {"bottom", "BOTTOM"}, {"left", "LEFT"},     {"right", "RIGHT"},
    {"fill", "FILL"}, {"center", "CENTER"}, {"before", "BEFORE"}, {"after", "AFTER"},
};
static_assert(std::size(kWords) == kAlignAfter, "one word per alignment value");

// Reads a member of the container; a failed read throws its code with the member's name.
QvCore::Variant readMember(ElementBase& container, std::uint32_t id) {
    QvCore::Variant value;
    QvCore::Error readErrors;
    const int code = container.get(id, value, &readErrors);
    if (code != 0) throw RuntimeError(code, propertyIdToName(id));
    return value;
}

// An undefined layout member is a failure too (2: no such member), never a success.
QvCore::Variant readRequiredMember(ElementBase& container, std::uint32_t id) {
    QvCore::Variant value = readMember(container, id);
    if (value.isUndefined()) throw RuntimeError(QvCore::kErrNotHandled, propertyIdToName(id));
    return value;
}

// The same for a member whose numbers alone are read: where the component can, the value is
// read without being bound for write-back, as no script holds it.
QvCore::Variant readNumbersOf(ElementBase& container, std::uint32_t id) {
    QvCore::Variant value;
    auto* component = dynamic_cast<UIElementProperties*>(container.getComponentFor(id));
    if (!component || component->getUnboundValue(container, id, value) != 0 || value.isUndefined())
        return readRequiredMember(container, id);
    return value;
}

// Whether the text equals the ASCII word without regard to case, as String::ucmp compares;
// it spares building a String for every word of every parse.
bool equalsWord(const QvCore::String& text, const char* word) {
    const char16_t* units = text.wstr();
    std::size_t i = 0;
    for (; word[i]; ++i) {
        char16_t unit = units[i];
        if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit - u'A' + u'a');
        if (unit != static_cast<char16_t>(word[i])) return false;
    }
    return static_cast<std::size_t>(text.length()) == i;
}

// Drops the references a pass keeps on the children when the pass ends, however it ends, and
// the room of both lists: a tree keeps no per-child record between passes.
class KeptChildrenRelease {
public:
    KeptChildrenRelease(std::vector<ElementBase*>& children, std::vector<QvCore::Variant>& kept)
        : mChildren(children), mKept(kept) {}
    ~KeptChildrenRelease() {
        std::vector<QvCore::Variant>().swap(mKept);
        std::vector<ElementBase*>().swap(mChildren);
    }
    KeptChildrenRelease(const KeptChildrenRelease&) = delete;
    KeptChildrenRelease& operator=(const KeptChildrenRelease&) = delete;

private:
    std::vector<ElementBase*>& mChildren;
    std::vector<QvCore::Variant>& mKept;
};

bool isAccepted(int value, const int* list) {
    return list && (value == *list || findAlignmentInList(value, list, true));
}

} // namespace

const int kHorizontalOrderLTR[] = {kAlignLeft, kAlignCenter, kAlignFill, kAlignRight, 0};
const int kHorizontalOrderRTL[] = {kAlignRight, kAlignCenter, kAlignFill, kAlignLeft, 0};
const int kVerticalOrder[] = {kAlignTop, kAlignCenter, kAlignFill, kAlignBottom, 0};
const int kAnyOrder[] = {kAlignLeft,   kAlignTop, kAlignCenter, kAlignFill, kAlignRight,
                         kAlignBottom, 0};

const int* findAlignmentInList(int value, const int* position, bool advance) {
    if (!advance || !position) return position;
    while (*position == kAlignCenter || *position == kAlignFill)
        ++position;
    for (; *position != 0; ++position)
        if (*position == value) return position;
    return nullptr;
}

QvCore::String alignmentName(int value) {
    if (value < 1 || value > kAlignAfter) return QvCore::String();
    return QvCore::String(kWords[value - 1].name);
}

int lookupAlignmentValue(const QvCore::String& name, QvCore::Variant& value) {
    for (int i = 0; i < kAlignAfter; ++i)
        if (equalsWord(name, kWords[i].word)) {
            value = QvCore::Variant(i + 1);
            return 0;
        }
    return QvCore::kErrNotHandled;
}

LayoutManagerBase::LayoutManagerBase(const QvCore::String& className, ElementBase& container)
    : QvCore::LiveObject(className), mContainer(&container) {}

// ---- Passes ----

// Runs the steps of a pass at the boundary. The references the pass keeps on the children go on
// every way out; a failure is reported with the pass's name, any other exception (running out of
// memory aside) as -33.
template <class Steps>
int LayoutManagerBase::runPass(const char* pass, QvCore::Error* error, Steps steps) {
    const KeptChildrenRelease release(mChildren, mKeptChildren);
    QvCore::Error failure;
    const int code = catchAtBoundary(&failure, steps, {kErrNoPlatformObject});
    if (code == 0 && failure.isEmpty()) return 0;
    return reportFailure(pass, failure, error);
}

// Steps: 1 kModeDefault with bounds set does nothing; 2 read the container; 3 collect, group,
// measure and place the children, then write them; 4 store the preferred size and the margin
// overlap; 5 the window rule in kModeFull. See LayoutManagerBasePass.cpp for the steps themselves.
int LayoutManagerBase::layout(int mode, bool strict, QvCore::Error* error) {
    mMode = mode;
    mStrict = strict;
    if (mode == kModeDefault && mContainer->isPropertyDefined(kWzProperty_Bounds)) return 0;
    return runPass("layout", error, [&] {
        unsigned spacing = 0;
        double margins[4] = {};
        readContainer(true, spacing, margins);
        ChildRecords records;
        AlignmentGroups horizontal, vertical;
        int width = 0, height = 0;
        if (!mChildren.empty()) {
            const int gap = static_cast<int>(spacing);
            collectChildInfo(records, margins, gap, width, height);
            buildAlignmentGroups(records, true, margins, gap, horizontal);
            buildAlignmentGroups(records, false, margins, gap, vertical);
            measureGroups(horizontal);
            measureGroups(vertical);
            computeLayoutExtent(horizontal, vertical, margins, gap, width, height);
            placeHorizontal(records, horizontal, margins, width);
            placeGroups(vertical, static_cast<int>(margins[1]), static_cast<int>(margins[3]),
                        height);
            applyChildBounds(records);
        }
        storePreferredSize(width, height, margins);
        storeMarginOverlap(horizontal, vertical);
        if (mode == kModeFull) applyWindowRule();
    });
}

// Steps: 1 kModeResize; 2 read the container; 3 grow margins and spacing to the outsets; 4 the
// inner extent of the container's size (nothing to do without one); 5 collect at the held
// locations, nothing to do when the children span it exactly; 6 place, and grow the container when
// they need more; 7 write the children, resizing child containers.
int LayoutManagerBase::resize(bool strict, QvCore::Error* error) {
    mMode = kModeResize;
    mStrict = strict;
    return runPass("resize", error, [&] {
        unsigned spacing = 0;
        double margins[4] = {};
        readContainer(true, spacing, margins);
        adjustCompatibleMargins(margins, spacing);
        int width = 0, height = 0;
        computeFixedExtent(0, 0, margins, width, height);
        if (width == 0 || height == 0 || mChildren.empty()) return;
        const int gap = static_cast<int>(spacing);
        ChildRecords records;
        int contentWidth = 0, contentHeight = 0;
        collectChildInfo(records, margins, gap, contentWidth, contentHeight);
        if (contentWidth == width && contentHeight == height) return;
        AlignmentGroups horizontal, vertical;
        buildAlignmentGroups(records, true, margins, gap, horizontal);
        buildAlignmentGroups(records, false, margins, gap, vertical);
        measureGroups(horizontal);
        measureGroups(vertical);
        const int top = static_cast<int>(margins[1]), bottom = static_cast<int>(margins[3]);
        const int needWidth = placeHorizontal(records, horizontal, margins, width);
        const int needHeight = placeGroups(vertical, top, bottom, height);
        if (width < needWidth || height < needHeight) {
            const int grownWidth = std::max(width, needWidth);
            const int grownHeight = std::max(height, needHeight);
            storeSize(grownWidth, grownHeight, margins);
            if (grownWidth != width) {
                measureGroups(horizontal);
                placeHorizontal(records, horizontal, margins, grownWidth);
            }
            if (grownHeight != height) {
                measureGroups(vertical);
                placeGroups(vertical, top, bottom, grownHeight);
            }
        }
        applyChildBounds(records);
    });
}

// Like the layout pass, but children follow each other without alignment groups; strict and the
// layout direction stay as the previous pass left them.
int LayoutManagerBase::layoutCompatible(int mode, QvCore::Error* error) {
    mMode = mode;
    if (mode == kModeDefault && mContainer->isPropertyDefined(kWzProperty_Bounds)) return 0;
    return runPass("layout", error, [&] {
        unsigned spacing = 0;
        double margins[4] = {};
        readContainer(false, spacing, margins);
        adjustCompatibleMargins(margins, spacing);
        const int gap = static_cast<int>(spacing);
        ChildRecords records;
        int contentWidth = 0, contentHeight = 0;
        collectChildInfo(records, margins, gap, contentWidth, contentHeight);
        int width = 0, height = 0;
        computeFixedExtent(contentWidth, contentHeight, margins, width, height);
        placeChildrenCompatible(records, margins, gap, width, height);
        applyChildBounds(records);
        storePreferredSize(width, height, margins);
        if (mode == kModeFull) applyWindowRule();
    });
}

// A window laid out in full takes its new preferred size; the put's code is not looked at, as a
// proxy window's size may be read-only.
void LayoutManagerBase::applyWindowRule() {
    if (mContainer->getClassName() != QvCore::String("Window")) return;
    QvCore::Variant preferred;
    mContainer->get(kWzProperty_PreferredSize, preferred);
    const QvCore::Variant copy(preferred);
    mContainer->put(kWzProperty_Size, copy);
}

int LayoutManagerBase::reportFailure(const char* pass, const QvCore::Error& failure,
                                     QvCore::Error* error) {
    const int code = failure.getCode() != 0 ? failure.getCode() : QvCore::kErrGeneral;
    if (error) {
        for (auto entry = failure.end(); entry != failure.begin();)
            error->push(*--entry);
        QvCore::String text;
        text.print("%ls %s failed", mContainer->getClassName().wstr(), pass);
        error->push(QvCore::kErrGeneral, text);
    }
    return code;
}

// ---- Reading the container ----

void LayoutManagerBase::readContainer(bool withDirection, unsigned& spacing, double margins[4]) {
    mChildren.clear();
    mKeptChildren.clear();
    for (ElementBase* child : mContainer->getChildren()) {
        mChildren.push_back(child);
        mKeptChildren.emplace_back(static_cast<QvCore::LiveObject*>(child));
    }
    mOrientation = getOrientation();
    if (withDirection) mLayoutDirection = getLayoutDirection();
    getSpacing(spacing);
    getMargins(margins);
}

int LayoutManagerBase::getOrientation() {
    const QvCore::String word = readRequiredMember(*mContainer, kWzProperty_Orientation).toString();
    if (equalsWord(word, "row")) return kRow;
    if (equalsWord(word, "column")) return kColumn;
    if (equalsWord(word, "stack")) return kStack;
    return kNone;
}

// Only windows store a direction; every other container takes the one it inherits.
int LayoutManagerBase::getLayoutDirection() {
    QvCore::Variant direction = readMember(*mContainer, ElementBase::kLayoutDirectionID);
    if (direction.isUndefined() || direction.isNull())
        mContainer->getInheritedProperty(ElementBase::kLayoutDirectionID, QvCore::Variant::null(),
                                         direction);
    return direction.isNumber() ? direction.getInteger() : 0;
}

void LayoutManagerBase::getSpacing(unsigned& spacing) {
    const std::uint32_t value = readRequiredMember(*mContainer, kWzProperty_Spacing).getUInteger();
    spacing = static_cast<unsigned>(std::min<double>(value, kMaxGap));
}

void LayoutManagerBase::getMargins(double margins[4]) {
    const QvCore::Variant value = readNumbersOf(*mContainer, kWzProperty_Margins);
    QvCore::LiveObject* object = value.getLiveObject();
    if (!object || !object->getAs(Margins::kInterfaceID) || !getGeometryQuad(value, margins))
        throw RuntimeError(kErrNoPlatformObject, propertyIdToName(kWzProperty_Margins));
    for (int i = 0; i < 4; ++i)
        margins[i] = std::clamp(margins[i], 0.0, kMaxGap);
}

// ---- Alignment ----

const int* LayoutManagerBase::getHorizontalAlignmentOrder() const {
    return isLayoutDirectionLTR() ? kHorizontalOrderLTR : kHorizontalOrderRTL;
}

int LayoutManagerBase::alignmentFromName(const QvCore::String& word) {
    for (int i = 0; i < kAlignAfter; ++i)
        if (equalsWord(word, kWords[i].word)) return i + 1;
    if (mStrict) throw RuntimeError(kErrUnknownAlignment, word);
    return kAlignCenter;
}

bool LayoutManagerBase::parseAlignment(const QvCore::Variant& value, int pair[2]) {
    if (std::unique_ptr<QvCore::Array> items = variantToArray(value)) {
        const QvCore::String first = items->length() > 0 ? (*items)[0].toString() : "";
        int h = mapDirectionalAlignment(alignmentFromName(first));
        if (!isAccepted(h, getHorizontalAlignmentOrder())) {
            if (mStrict) throw RuntimeError(kErrBadAlignment, first);
            h = kAlignCenter;
        }
        const QvCore::String second = items->length() > 1 ? (*items)[1].toString() : "";
        int v = alignmentFromName(second);
        if (!isAccepted(v, kVerticalOrder)) {
            if (mStrict) throw RuntimeError(kErrBadAlignment, second);
            v = kAlignCenter;
        }
        pair[0] = h;
        pair[1] = v;
        return true;
    }
    const QvCore::String word = value.toString();
    const int* list = mOrientation == kRow      ? kVerticalOrder
                      : mOrientation == kColumn ? getHorizontalAlignmentOrder()
                                                : kAnyOrder;
    int a = mapDirectionalAlignment(alignmentFromName(word));
    bool valid = true;
    if (!isAccepted(a, list)) {
        if (mStrict) throw RuntimeError(kErrBadAlignment, word);
        if (mOrientation == kRow || mOrientation == kColumn)
            a = kAlignCenter;
        else
            valid = false;
    }
    switch (mOrientation) {
    case kRow: pair[0] = kAlignLeft, pair[1] = a; break;
    case kColumn: pair[0] = a, pair[1] = kAlignTop; break;
    default:
        if (a == kAlignTop || a == kAlignBottom)
            pair[0] = kAlignCenter, pair[1] = a;
        else if (a == kAlignLeft || a == kAlignRight)
            pair[0] = a, pair[1] = kAlignCenter;
        else if (a == kAlignCenter || a == kAlignFill)
            pair[0] = a, pair[1] = a;
        break;
    }
    return valid;
}

} // namespace Trelis
