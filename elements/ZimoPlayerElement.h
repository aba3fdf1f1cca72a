// ZimoPlayerElement.h: the script class "ZimoPlayer", a movie player in a window that loads a
// movie and calls functions inside it.
#pragma once

#include "elements/ElementKind.h"
#include "elements/ElementKindNames.h"
#include "elements/GeometryProperties.h"
#include "elements/TitleProperties.h"
#include "elements/ZimoPlayerProperties.h"
#include "model/ComponentProperties.h"
#include "model/ControlProperties.h"
#include "model/DisplayProperties.h"
#include "qvcore/Variant.h"

namespace Trelis {

inline constexpr char kWzZimoPlayerClassName[] = "ZimoPlayer";
inline constexpr char kZimoPlayerElement[] = "zimoplayer";

// A counted element owned by the script runtime and by its parent; the prototype is held by the
// class registry until the toolkit exits. Only a platform that supports movie players makes the
// prototype, with its widget creator.
class ZimoPlayerElement
    : public ElementKind<ZimoPlayerElement, ComponentProperties, GeometryProperties,
                         DisplayProperties, ControlProperties, ZimoPlayerProperties,
                         TitleProperties> {
public:
    static constexpr const char* kClassName = kWzZimoPlayerClassName;
    static constexpr const char* kTypeKey = kZimoPlayerElement;
    static constexpr std::uint32_t kKindID = 0x4D202029;
    static constexpr std::uint32_t kAttributes = 0x1008404;
    static constexpr const char* kDefaultEvent = kWzEventNone;

    explicit ZimoPlayerElement(WidgetCreator creator) : ElementKind(creator) {}
    ZimoPlayerElement(ElementBase* parent, const QvCore::String& type)
        : ElementKind(parent, type) {}

    // 0 the movie (a file path, URL or file object), 1 the creation properties.
    void readCreationArguments(const QvCore::Array& arguments);
    // The title before the player, centred, without margins.
    static void initSharedComponents(ElementBase& first);
    // Each new widget tree loads the movie, when the element names one.
    int createWidgetTree(QvCore::Error* error) override;

private:
    QvCore::Variant mMovie;
};

} // namespace Trelis
