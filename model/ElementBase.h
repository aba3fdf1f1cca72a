// ElementBase.h: the script element: identity, registries, lifecycle, children, widget, stored
// property values, view synchronisation, notification and tracing.
#pragma once

#include "model/GeometryPair.h"
#include "model/UIElementInterface.h"
#include "qvcore/Array.h"
#include "qvcore/FourCC.h"
#include "qvcore/HashTable.h"
#include "qvcore/LiveObject.h"
#include "qvcore/Rect.h"
#include "qvcore/SimpleArray.h"
#include "qvcore/SparseArray.h"
#include "qvcore/Variant.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Trelis {

class KeyState;
class RuntimeError;
class UIElementProperties;
class UIWidget;

// A reference-counted script object owned by the script runtime. It holds one reference on each
// child and on its event target; its parent is a plain back pointer, cleared when the parent
// removes it. It owns its widget: deleted with the element, or only invalidated while other
// references remain. The registries of classes, types, type listeners and widget creators are
// process-wide and are emptied by emptyRegistries() when the toolkit exits.
class ElementBase : public QvCore::LiveObject, public UIElementInterface {
public:
    // getAs answers: the element, a container, its widget, the widget's host control, and its
    // UIElementInterface part.
    static constexpr std::uint32_t kInterfaceID = QvCore::fourCC("M   ");
    static constexpr std::uint32_t kContainerID = QvCore::fourCC("M  !");
    static constexpr std::uint32_t kWidgetID = QvCore::fourCC("M  6");
    static constexpr std::uint32_t kHostControlID = QvCore::fourCC("M  7");
    static constexpr std::uint32_t kElementInterfaceID = QvCore::fourCC("M  9");
    static constexpr std::uint32_t kRadioButtonID = 0x4D202030;
    // Members that children without a value of their own inherit from their container.
    static constexpr std::uint32_t kLayoutDirectionID = QvCore::fourCC("ldir");
    static constexpr std::uint32_t kTextDirectionID = QvCore::fourCC("tdir");

    // Bits of the element's attribute word that the base tests.
    enum Attribute : std::uint32_t {
        kAttrTopLevel = 0x1,
        kAttrContainer = 0x2,
        kAttrTakesFocus = 0x4,
        kAttrHasNotifyMethod = 0x8,
        // A title layout built for the element takes nothing from the element's own members.
        kAttrTitleLayoutOwnMembers = 0x40,
        kAttrHasGraphics = 0x400,
        kAttrSetsBackground = 0x800, // scripts may set its background colours
        kAttrCanFocus = 0x8000,
        kAttrBoundsObject = 0x80000,
        kAttrReadOnlyIds = 0x100000,
        kAttrHiddenIds = 0x200000,
        kAttrFocusCycle = 0x400000,
    };
    // Creation flags: which of the base's creation properties came with the element.
    enum CreationFlag : std::uint32_t {
        kCreatedWithName = 0x1,
        kCreatedWithStyle = 0x2,
        kCreatedWithTheme = 0x4,
    };
    // Trace categories of the global log.
    enum LogCategory : int {
        kLogWarning = 2,
        kLogError = 4,
        kLogLifecycle = 8,
        kLogPropertyChange = 16,
        kLogHandlers = 32,
        kLogFramework = 64,
    };

    ElementBase(const QvCore::String& className, const QvCore::String& type = QvCore::String(),
                const QvCore::String& name = QvCore::String(), std::uint32_t attributes = 0,
                ElementBase* parent = nullptr, const char* defaultEventName = nullptr,
                WidgetCreator creator = nullptr);
    ~ElementBase() override;

    // ---- Identity and lifecycle (ElementBase.cpp) ----
    // The last but one release invalidates the element first, while it is still whole.
    void release() override;
    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;
    void invalidate() override;
    bool isValid() const override;
    int clone(QvCore::LiveObject*& out) override; // 22: elements are not copied
    int createLocal(QvCore::LiveObject*& out, const QvCore::String& className,
                    std::uint32_t flags) override;
    bool notify(QvCore::DataMessage& message) override;

    // Makes an element of this prototype's kind under the parent.
    virtual ElementBase* newElement(ElementBase* parent, const QvCore::String& type,
                                    const QvCore::Array& arguments) = 0;
    // The child of that type made by its prototype, with 'WzCE' sent to its type listener; the
    // caller holds its one reference (and adds it to the children).
    virtual ElementBase* createChild(const QvCore::String& type, const QvCore::Array& arguments);
    virtual void setType(const QvCore::String& /*type*/) {}
    // Whether a script may write the type of an element that has one; the kind follows it.
    virtual bool isTypeWritable() const { return false; }

    std::uint32_t getAttributes() const { return mAttributes; }
    void setAttributes(std::uint32_t attributes) { mAttributes = attributes; }
    std::uint32_t getCreationFlags() const { return mCreationFlags; }
    QvCore::String getDefaultEventName() const;
    using QvCore::LiveObject::getType; // the member types by id stay visible
    const QvCore::String& getType() const { return mType; }
    const QvCore::String& getName() const { return mName; }
    ElementBase* getParent() const; // null when the parent is no longer valid
    bool hasChildren() const { return !mChildren.isEmpty(); }
    const QvCore::TISimpleArray<ElementBase>& getChildren() const { return mChildren; }

    // ---- Registries (ElementBaseRegistry.cpp) ----
    // The class's prototype under its class name, also as the runtime factory of the class.
    static void registerClass(const QvCore::String& className, ElementBase* prototype);
    // The class's prototype under "parentClass:type", or "*:type" without parent class.
    static void registerType(const QvCore::String& type, const QvCore::String& className,
                             QvCore::Listener* listener, const QvCore::String* parentClass);
    static void unregisterType(const QvCore::String& type, const QvCore::String* parentClass);
    // Releases every registered prototype (withdrawing their class factories) and empties the
    // tables; the toolkit's exit calls it through the root window.
    static void emptyRegistries();
    ElementBase* findChildPrototype(const QvCore::String& type) const;
    // The listener for this element's type; key, when given, receives the key it was found under.
    QvCore::Listener* findTypeListener(QvCore::String* key = nullptr) const;

    // ---- Children (ElementBaseChildren.cpp) ----
    // Takes over the caller's reference; an index outside the children appends.
    void addChild(ElementBase* child, int index = -1);
    // Invalidates the child and drops the element's reference on it.
    void removeChild(ElementBase* child);
    virtual bool canAddChildType(const QvCore::String& type) const;
    using ChildCallback = int (*)(ElementBase& element, ElementBase& child, int index,
                                  void* argument);
    int forEachChild(ChildCallback callback, void* argument);
    bool containsElement(const ElementBase* element) const;
    ElementBase* findElement(const QvCore::String& className, const char* text, bool byName);
    using ElementFilter = bool (*)(ElementBase& element, void* argument);
    ElementBase* findElementByProperty(std::uint32_t id, const QvCore::Variant& value,
                                       ElementFilter filter, void* argument);
    UIWidget* findNextChildWidget(std::uint32_t id, int& index, ElementBase** child);
    ElementBase* getWindow(bool validOnly) const;
    void getRadioGroup(QvCore::TISimpleArray<ElementBase>& group);
    int enableTree(bool enable, QvCore::Error* error);
    bool moveFocus(ElementBase* fromChild, bool forward, bool recurse);
    bool processShortcutKey(const KeyState& key);

    // ---- Creation arguments (ElementBaseCreation.cpp) ----
    bool putArgument(std::uint32_t id, int index, const QvCore::Array& arguments, int* code);
    bool putCreationPropertiesArgument(int index, const QvCore::Array& arguments);
    // Kinds with options of their own read them after the base's name, style and theme.
    virtual void applyCreationProperties();
    void getCreationProperty(QvCore::Variant& value, const QvCore::String& key,
                             std::uint32_t flagMask) const;
    // The first ancestor value that is defined and differs from value; a window adds the
    // platform's writing directions.
    virtual bool getInheritedProperty(std::uint32_t id, const QvCore::Variant& value,
                                      QvCore::Variant& inherited) const;
    // Fills the element from a resource specification ("{ text: 'OK', b: Button { } }"); a
    // malformed one throws 19 naming where it failed.
    void parseResource(const QvCore::String& specification, QvCore::Error* error);
    void toSource(QvCore::String& source);
    void propertiesToSource(QvCore::String& source);

    // ---- Widget (ElementBaseWidget.cpp) ----
    // The widgets of the element and its descendants, then every stored value pushed; the
    // window element base creates only its own.
    virtual int createWidgetTree(QvCore::Error* error);
    virtual void createWidget();
    bool hasWidget() const;
    UIWidget* getWidget() const;
    void attachWidget(UIWidget* widget);
    virtual void releaseWidget();
    void getBoundsRect(QvCore::Rect& bounds);
    void getWidgetFrameBounds(QvCore::Rect& bounds) const;
    virtual void getPreferredSize(unsigned& width, unsigned& height);
    virtual void getFrameSize(unsigned width, unsigned height, unsigned& frameWidth,
                              unsigned& frameHeight) const;
    void getWidgetBounds(QvCore::Rect& bounds) const;

    // ---- Members and stored values (ElementBaseValues.cpp) ----
    using QvCore::LiveObject::call;
    using QvCore::LiveObject::get;
    using QvCore::LiveObject::put;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override;
    int put(std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error = nullptr) override;
    int call(std::uint32_t id, const QvCore::Array& args, QvCore::Variant& result,
             QvCore::Error* error = nullptr) override;

    bool isPropertyDefined(std::uint32_t id) const;
    void getPropertyValue(std::uint32_t id, QvCore::Variant& value) const;
    // Stores the value when it differs from the stored one and reports that through changed.
    // Answers whether a push to the widget is now due: the value changed and one was wanted.
    bool setPropertyValue(std::uint32_t id, const QvCore::Variant& value, bool pushWanted,
                          bool* changed);
    bool isStoredValueValid(std::uint32_t id) const { return !(stateOf(id) & kStoredStale); }
    void setStoredValueValid(std::uint32_t id, bool valid) { setState(id, kStoredStale, !valid); }
    bool isViewUpToDate(std::uint32_t id) const { return !(stateOf(id) & kViewStale); }
    void setViewUpToDate(std::uint32_t id, bool upToDate) { setState(id, kViewStale, !upToDate); }
    bool pushPropertyToView(std::uint32_t id);
    void getViewPropertyValue(std::uint32_t id, QvCore::Variant& value);
    void refreshPropertyFromView(std::uint32_t id);
    bool syncPropertyFromView(std::uint32_t id);
    int pushPropertiesToView(bool force);
    int markUndefinedPropertiesStale();

    // ---- Geometry held as numbers (ElementBaseGeometry.cpp) ----
    // Location, size and preferred size stored as pairs are kept as numbers. A value object
    // (Point or Dimension) is made of them only when getPropertyValue hands the member out; it
    // is kept until the member changes, so that two reads answer one object. Pushes of a pair to
    // the widget carry a runtime point of its numbers.
    static bool isGeometryPairID(std::uint32_t id);
    // The numbers getPropertyValue would answer, without making a value object for a member held
    // as numbers; false when the member holds no Point or Dimension.
    bool getPropertyPair(std::uint32_t id, GeometryPair& pair) const;
    // Stores a pair of a geometry pair id as setPropertyValue stores a value: only a different
    // pair (numbers or generation) is a change.
    bool setPropertyPair(std::uint32_t id, const GeometryPair& pair, bool pushWanted,
                         bool* changed);
    // Whether the object is the member's stored value object (never made for the question).
    bool holdsValueObject(std::uint32_t id, const QvCore::LiveObject* object) const;
    // Hidden members answer no read or write.
    bool isHiddenID(std::uint32_t id) const;

    // ---- Notification and tracing (ElementBaseNotify.cpp) ----
    int notify(const QvCore::String& eventName);
    // A proxy window sends no events: it overrides this one.
    virtual int notify(const QvCore::String& eventName, const QvCore::Array& args,
                       QvCore::Variant& result, QvCore::Error* error);
    int logTrace(const char* text);
    int logProblem(const char* text, bool isError);
    int logFrameworkEvent(const char* name);
    int logHandlerCall(const QvCore::String& eventName, const char* text);
    // "ELEMENT EVENTINFO", with ": event TEXT" after it when text is given.
    int logEvent(const QvCore::String& eventInfo, const char* text);
    int logPropertyChange(std::uint32_t id, const QvCore::Variant& value);
    QvCore::String& describe(QvCore::String& out) const;

    // ---- UIElementInterface (ElementBaseRegistry.cpp and ElementBaseValues.cpp) ----
    ElementBase& getElement() override { return *this; }
    QvCore::THashTable<QvCore::Variant>& getCreationPropertyTable() override {
        return mCreationProperties;
    }
    bool isTypeRegistered(const QvCore::String& parentClass,
                          const QvCore::String& type) const override;
    ElementBase* findPrototype(const QvCore::String& key) const override;
    WidgetCreator setWidgetCreator(const QvCore::String& key, WidgetCreator creator) override;
    WidgetCreator findWidgetCreator(const QvCore::String& key) const override;
    void setReadOnlyProperties(const std::vector<std::uint32_t>& ids) override;
    void hideProperties(const std::vector<std::uint32_t>& ids) override;
    void setViewOwnedProperties(const std::vector<std::uint32_t>& ids) override;
    int putProperty(std::uint32_t id, const QvCore::Variant& value) override;
    int setCreationProperty(const QvCore::String& key, const QvCore::Variant& value) override;

    // ---- Window hooks (answered by the window kinds in elements/) ----
    // The element is a window: the top of a tree, with an active element and an activation.
    virtual bool isWindowElement() const { return false; }
    // The window's record of the control active in it; any other element keeps none.
    virtual ElementBase* getActiveElement() const { return nullptr; }
    virtual void setActiveElement(ElementBase* /*element*/) {}
    // The window's host window was activated or deactivated.
    virtual void activeChanged(bool /*active*/) {}

protected:
    // Options of a kind, kept in the creation flags above the base's bits.
    void addCreationFlags(std::uint32_t flags) { mCreationFlags |= flags; }
    // The window element base drops its default, cancel and active elements when they leave.
    virtual void forgetElement(ElementBase& /*element*/) {}
    // The component that answers the id as an element property component, or null.
    UIElementProperties* findPropertyComponent(std::uint32_t id) const;
    // Kinds whose type can change change their default event with it.
    void setDefaultEventName(const char* name) { mDefaultEventName = name; }
    // An element made with a parent that does not hold it among its children (a list item's
    // sub-item) forgets that parent before the parent goes.
    void forgetParent() { mParent = nullptr; }

private:
    enum StateBit : std::uint32_t {
        kStoredStale = 0x1, // must be read back from the widget before use
        kViewStale = 0x2,   // the last push was refused, or a push is pending
        kViewOwned = 0x4,   // the widget owns the value
    };

    std::uint32_t stateOf(std::uint32_t id) const;
    void setState(std::uint32_t id, std::uint32_t bit, bool on);
    // Removes the child from the element and clears its back pointer; the reference stays
    // with the caller.
    void detachChild(ElementBase& child);
    static QvCore::Listener* findRegisteredListener(const QvCore::String& key);
    void logWidgetFailure(const char* what, const RuntimeError& failure);
    void sendDestroyMessage();
    void destroyWidget();
    void storeValue(std::uint32_t id, const QvCore::Variant& value);
    void readBounds(QvCore::Variant& value) const;
    int putWithContainerRules(std::uint32_t id, const QvCore::Variant& value, QvCore::Error* error);
    int showOrHideChildren(bool show, QvCore::Error* error);
    void pushToView(std::uint32_t id);
    bool hidesSecrets() const;

    // Parts that few elements use, made on first need to keep the common element small.
    struct SeldomParts {
        std::vector<bool> hiddenChildren; // held while hidingChildren
        bool hidingChildren = false;
        std::vector<bool> disabledChildren;
        QvCore::Variant boundsObject; // with kAttrBoundsObject: the one counted bounds object
        QvCore::SparseArray<bool> readOnlyIds;
        QvCore::SparseArray<bool> hiddenIds;
        // The key under which 'WzCE' found a listener; 'WzDE' goes to the same key, once.
        QvCore::String createListenerKey;
    };
    SeldomParts& seldom();
    const QvCore::Variant& boundsObject() const;
    bool isReadOnlyID(std::uint32_t id) const;

    // A geometry pair member: its numbers, held while mValues has no entry for the id, and its
    // state bits, which live here rather than in mStates.
    struct HeldPair {
        GeometryPair pair;
        bool held = false;
        std::uint8_t states = 0;
    };
    HeldPair* heldPair(std::uint32_t id);
    const HeldPair* heldPair(std::uint32_t id) const;
    // Whether the member holds a value, as numbers or as a stored value.
    bool holdsValue(std::uint32_t id) const;
    // The stored value of a valid member; a pair held as numbers becomes its kept value object.
    void readStoredValue(std::uint32_t id, QvCore::Variant& value);
    // The value a push hands the widget: a pair held as numbers goes as a runtime point.
    void getPushValue(std::uint32_t id, QvCore::Variant& value);
    // Whether the stored value equals value, for a member held as numbers.
    bool heldPairEquals(const HeldPair& held, std::uint32_t id, const QvCore::Variant& value) const;
    bool tracesPropertyChanges() const;

    // The small fields first, side by side, so that the element carries no padding.
    bool mValid = true;
    bool mDestroySent = false;
    std::uint32_t mAttributes;
    std::uint32_t mCreationFlags = 0;
    QvCore::String mType;
    QvCore::String mName;
    ElementBase* mParent = nullptr;
    UIWidget* mWidget = nullptr;                  // owned
    QvCore::TISimpleArray<ElementBase> mChildren; // one reference each
    QvCore::THashTable<QvCore::Variant> mCreationProperties;
    const char* mDefaultEventName;
    QvCore::SparseArray<QvCore::Variant> mValues;
    HeldPair mHeldPairs[3]; // location, size, preferred size
    QvCore::SparseArray<std::uint32_t> mStates;
    std::unique_ptr<SeldomParts> mSeldom;
    QvCore::LiveComponent* mEventTarget = nullptr; // one reference
};

} // namespace Trelis
