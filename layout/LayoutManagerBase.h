// LayoutManagerBase.h: the layout object of a container: the layout, resize and compatible
// passes that size and place the container's children.
#pragma once

#include "layout/AlignmentValues.h"
#include "qvcore/LiveObject.h"
#include "qvcore/Rect.h"

#include <vector>

namespace Trelis {

class ElementBase;

// What a pass knows of one child: alignment, limits, outset and overlap, and the box it gets.
// Positions are those of the inner box in container coordinates, margins included.
struct ChildLayoutInfo {
    ElementBase* element = nullptr;
    int hAlign = 0;
    int vAlign = 0;
    int indent = 0;
    QvCore::Rect outset;
    QvCore::Rect overlap;
    int minWidth = 0, minHeight = 0;
    int maxWidth = 0, maxHeight = 0;
    bool locationChanged = false;
    bool sizeChanged = false;
    int x = 0, y = 0;
    int outerWidth = 0, outerHeight = 0;
    int width = 0, height = 0;
};

// A run of consecutive children sharing one alignment on one axis.
struct AlignmentGroup {
    std::vector<ChildLayoutInfo*> children; // not owned
    int orientation = 0;
    int axis = 0; // 0 horizontal, 1 vertical
    int alignment = 0;
    int spacing = 0;
    int leadingMargin = 0;
    int trailingMargin = 0;
    int leadingOverhang = 0;
    int trailingOverhang = 0;
    int extent = 0;
};

// The order lists of alignments along an axis, each ended by 0.
extern const int kHorizontalOrderLTR[];
extern const int kHorizontalOrderRTL[];
extern const int kVerticalOrder[];
extern const int kAnyOrder[];
// With advance, steps over CENTER and FILL entries and then scans to the value: its position,
// or null when the list ends first. Without advance, the position unchanged.
const int* findAlignmentInList(int value, const int* position, bool advance);
// "TOP" ... "AFTER" for 1 to 8, else "".
QvCore::String alignmentName(int value);
// The value of the `Alignment` constant of that name (any case): 0, or 2 leaving value erased.
int lookupAlignmentValue(const QvCore::String& name, QvCore::Variant& value);

using ChildRecords = std::vector<ChildLayoutInfo>;
using AlignmentGroups = std::vector<AlignmentGroup>;

// Owned by its container (the container's `layout` member holds the reference); the container
// pointer is not owned. Every pass reads the container's members anew; only mode, strict and the
// layout direction stay from one pass to the next.
class LayoutManagerBase : public QvCore::LiveObject {
public:
    enum Orientation : int { kNone = 0, kRow = 1, kColumn = 2, kStack = 3 };
    // The modes of a pass: default, full from preferred sizes, stretched by the parent, resize.
    enum Mode : int { kModeDefault = 0, kModeFull = 1, kModeStretched = 2, kModeResize = 3 };

    LayoutManagerBase(const QvCore::String& className, ElementBase& container);
    LayoutManagerBase(const LayoutManagerBase&) = delete; // counted: never copied
    LayoutManagerBase& operator=(const LayoutManagerBase&) = delete;

    virtual ElementBase* getContainer() const { return mContainer; }
    // The passes answer 0 or the failure's code, with "<class> layout failed" (or "resize")
    // pushed after the failure's own errors.
    virtual int layout(int mode, bool strict, QvCore::Error* error);
    virtual int resize(bool strict, QvCore::Error* error);
    virtual int layoutCompatible(int mode, QvCore::Error* error);

    // ---- Reading the container (LayoutManagerBase.cpp) ----
    virtual int getOrientation();
    virtual int getLayoutDirection();
    virtual void getSpacing(unsigned& spacing);
    virtual void getMargins(double margins[4]);
    bool isLayoutDirectionLTR() const { return mLayoutDirection == 0; }

    // ---- Alignment (LayoutManagerBase.cpp) ----
    // An alignment word or an array of two words as (horizontal, vertical); what the value does
    // not set keeps the pair's values. Throws 513 or 514 only when strict.
    virtual bool parseAlignment(const QvCore::Variant& value, int pair[2]);
    virtual int alignmentFromName(const QvCore::String& word);
    virtual int mapDirectionalAlignment(int value) { return value; }
    virtual const int* getHorizontalAlignmentOrder() const;

    // ---- The layout pass (LayoutManagerBasePass.cpp) ----
    virtual void collectChildInfo(ChildRecords& records, const double margins[4], int spacing,
                                  int& width, int& height);
    virtual void buildAlignmentGroups(ChildRecords& records, bool horizontal,
                                      const double margins[4], int spacing,
                                      AlignmentGroups& groups);
    virtual void measureGroups(AlignmentGroups& groups);
    virtual int placeGroups(AlignmentGroups& groups, int lead, int trail, int extent);
    virtual void computeLayoutExtent(const AlignmentGroups& horizontal,
                                     const AlignmentGroups& vertical, const double margins[4],
                                     int spacing, int& width, int& height);
    virtual void computeFixedExtent(int width, int height, const double margins[4], int& outWidth,
                                    int& outHeight);
    virtual void applyChildBounds(ChildRecords& records);
    virtual void storePreferredSize(int width, int height, const double margins[4]);
    virtual void storeMarginOverlap(const AlignmentGroups& horizontal,
                                    const AlignmentGroups& vertical);

    // ---- Resize and compatible passes (LayoutManagerBaseResize.cpp) ----
    virtual void storeSize(int width, int height, const double margins[4]);
    virtual void adjustCompatibleMargins(double margins[4], unsigned& spacing);
    virtual void inferMarginsFromChildren(double margins[4], unsigned& spacing);
    virtual void placeChildrenCompatible(ChildRecords& records, const double margins[4],
                                         int spacing, int width, int height);

    int getMode() const { return mMode; }
    bool isStrict() const { return mStrict; }

protected:
    // Copies the child list and reads orientation, spacing, margins (and the direction).
    void readContainer(bool withDirection, unsigned& spacing, double margins[4]);
    void layoutGroup(AlignmentGroup& group, int available);
    void shiftChild(AlignmentGroup& group, std::size_t index, int delta);
    // Horizontal placement; in a right-to-left row it places mirrored (see the .cpp).
    int placeHorizontal(ChildRecords& records, AlignmentGroups& groups, const double margins[4],
                        int extent);
    bool isMirrored() const { return mOrientation == kRow && !isLayoutDirectionLTR(); }
    template <class Steps> int runPass(const char* pass, QvCore::Error* error, Steps steps);
    int reportFailure(const char* pass, const QvCore::Error& failure, QvCore::Error* error);
    void applyWindowRule();

    ElementBase* mContainer;
    int mOrientation = kNone;
    std::vector<ElementBase*> mChildren;
    std::vector<QvCore::Variant> mKeptChildren; // a reference on each child during a pass
    int mMode = kModeDefault;
    bool mStrict = false;
    int mLayoutDirection = 0;
};

} // namespace Trelis
