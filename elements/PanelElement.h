// PanelElement.h: the script class "Panel" in its four kinds (panel, tabbed panel, tab,
// workspace document): prototype, kind components, status bar, first layout and the old
// panel-relative child coordinates.
#pragma once

#include "model/ElementBase.h"
#include "qvcore/FourCC.h"

#include <cstdint>

namespace Trelis {

class ChildnameProperties;
class ImageProperties;
class TabbedPanelProperties;
class TabCommonProperties;
class WorkspaceDocumentProperties;
class WorkspaceTabProperties;

// Type words of the kinds, the class names a panel meets, and the creation-property words.
constexpr const char* kPanelElement = "panel";
constexpr const char* kTabbedPanelElement = "tabbedpanel";
constexpr const char* kTabElement = "tab";
constexpr const char* kDocumentElement = "document";
constexpr const char* kWzPanelClassName = "Panel";
constexpr const char* kWzGroupClassName = "Group";
constexpr const char* kWzWorkspaceClassName = "Workspace";
constexpr const char* kBorderStyleEtched = "etched";
constexpr const char* kBorderStyleBlack = "black";
constexpr const char* kBorderStyleGray = "gray";
constexpr const char* kBorderStyleRaised = "raised";
constexpr const char* kBorderStyleSunken = "sunken";
constexpr const char* kLocatorDefault = "default";
constexpr const char* kLocatorDeferred = "deferred";
constexpr const char* kLocatorFloating = "floating";

// A counted element owned by the script runtime; the prototype is held by the class registry.
// The kind components are the panel's own (held by its component list, the pointers here only
// name them) and follow its type; the shared components are created by the first panel and
// dropped by the last. A workspace document holds one reference to its status bar element.
class PanelElement : public ElementBase {
public:
    static constexpr std::uint32_t kKindID = 0x4D202024;
    static constexpr std::uint32_t kAttributes = 0xC42;
    static constexpr std::uint32_t kCreatedWithBorderStyle = 0x10;

    enum PanelCoordinatesMode : int {
        kCoordinatesUnknown = 0,
        kPanelCoordinates = 1,
        kContainerCoordinates = 2
    };

    // The prototype: registers "Panel" with the types panel and tabbedpanel under any parent,
    // and tab under panels only.
    explicit PanelElement(WidgetCreator creator);
    // An instance: argument 0 is the text, argument 1 the creation properties.
    PanelElement(ElementBase* parent, const QvCore::String& type, const QvCore::Array& arguments);
    ~PanelElement() override;
    PanelElement(const PanelElement&) = delete; // counted: made through newElement
    PanelElement& operator=(const PanelElement&) = delete;

    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;
    ElementBase* newElement(ElementBase* parent, const QvCore::String& type,
                            const QvCore::Array& arguments) override;
    void setType(const QvCore::String& type) override;
    bool canAddChildType(const QvCore::String& type) const override;
    void applyCreationProperties() override;
    int createWidgetTree(QvCore::Error* error) override;
    void getFrameSize(unsigned width, unsigned height, unsigned& frameWidth,
                      unsigned& frameHeight) const override;

    // After a child joined: the coordinate check of a panel, the first selection of a tabbed
    // panel. Throws RuntimeError when that selection is refused.
    void childAdded(ElementBase& child);
    // The first call lays the panel out and sizes it; later calls do nothing and answer 0.
    int prepareShow(QvCore::Error* error);
    int attachStatusbar();
    void releaseStatusbar();
    void setDefaultSelection(ElementBase& child);

    // ---- The old panel-relative coordinates ----
    bool readPanelCoordinatesMode();
    bool usesPanelCoordinates();
    bool guessPanelCoordinates();
    int getPanelCoordinatesMode() const { return mPanelCoordinatesMode; }

    static int getInstanceCount() { return sInstances; }

private:
    void attachSharedComponents();
    void detachSharedComponents();
    // Detaches the previous kind's components and attaches those of the type.
    void applyKind(const QvCore::String& type);
    void detachKindComponents();
    bool isInWorkspace() const;

    static int sInstances;

    mutable bool mFrameSizeKnown = false; // asked for by the layout; blocks the guess
    bool mPanelCoordinatesCompat = false;
    int mPanelCoordinatesMode = kCoordinatesUnknown;
    bool mShownOnce = false;
    bool mControlAndTitleAttached = false;      // they stay once a tabbed panel had them
    ChildnameProperties* mChildNames = nullptr; // one reference
    TabbedPanelProperties* mTabbedPanelProps = nullptr;
    TabCommonProperties* mTabCommonProps = nullptr;
    ImageProperties* mImageProps = nullptr;
    WorkspaceTabProperties* mWorkspaceTabProps = nullptr;
    WorkspaceDocumentProperties* mWorkspaceDocumentProps = nullptr;
    ElementBase* mStatusbar = nullptr; // one reference
};

} // namespace Trelis
