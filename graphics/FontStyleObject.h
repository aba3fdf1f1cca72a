// FontStyleObject.h: the `FontStyle` constants REGULAR, BOLD, ITALIC and BOLDITALIC.
#pragma once

#include "model/SharedPropertyManager.h"
#include "qvcore/LiveObject.h"

namespace Trelis {

// Read-only members whose ids are their values; a fresh object on every read.
class FontStyleObject : public SharedManagerUser<QvCore::LiveObject> {
public:
    FontStyleObject();

    using QvCore::LiveObject::get;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override;

    static int getInstanceCount() { return sManager.getInstanceCount(); }

private:
    static const QvCore::LivePropertyInfo kRows[];
    static SharedPropertyManager sManager;
};

} // namespace Trelis
