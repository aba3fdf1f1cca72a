// PropertyIds.cpp: the symbolic names of the element member ids.
#include "model/PropertyIds.h"

#include <iterator>

namespace Trelis {

namespace {

struct PropertyName {
    PropertyID id;
    const char* name;
};

#define TRELIS_PROPERTY_NAME(constant)                                                             \
    { constant, #constant }

const PropertyName kPropertyNames[] = {
    TRELIS_PROPERTY_NAME(kWzProperty_WinAlert),
    TRELIS_PROPERTY_NAME(kWzProperty_WinCompatibility),
    TRELIS_PROPERTY_NAME(kWzProperty_WinConfirm),
    TRELIS_PROPERTY_NAME(kWzProperty_WinCoreVersion),
    TRELIS_PROPERTY_NAME(kWzProperty_WinFind),
    TRELIS_PROPERTY_NAME(kWzProperty_WinUIFrameworkName),
    TRELIS_PROPERTY_NAME(kWzProperty_WinGetLocTxt),
    TRELIS_PROPERTY_NAME(kWzProperty_WinPrompt),
    TRELIS_PROPERTY_NAME(kWzProperty_WinVersion),
    TRELIS_PROPERTY_NAME(kWzProperty_Active),
    TRELIS_PROPERTY_NAME(kWzProperty_Add),
    TRELIS_PROPERTY_NAME(kWzProperty_Alignment),
    TRELIS_PROPERTY_NAME(kWzProperty_AlignChildren),
    TRELIS_PROPERTY_NAME(kWzProperty_Bounds),
    TRELIS_PROPERTY_NAME(kWzProperty_CancelElement),
    TRELIS_PROPERTY_NAME(kWzProperty_Center),
    TRELIS_PROPERTY_NAME(kWzProperty_Characters),
    TRELIS_PROPERTY_NAME(kWzProperty_Checked),
    TRELIS_PROPERTY_NAME(kWzProperty_Children),
    TRELIS_PROPERTY_NAME(kWzProperty_Close),
    TRELIS_PROPERTY_NAME(kWzProperty_CreationProps),
    TRELIS_PROPERTY_NAME(kWzProperty_DefaultElement),
    TRELIS_PROPERTY_NAME(kWzProperty_Enabled),
    TRELIS_PROPERTY_NAME(kWzProperty_Expanded),
    TRELIS_PROPERTY_NAME(kWzProperty_FrameBounds),
    TRELIS_PROPERTY_NAME(kWzProperty_FrameLocation),
    TRELIS_PROPERTY_NAME(kWzProperty_FrameSize),
    TRELIS_PROPERTY_NAME(kWzProperty_Graphics),
    TRELIS_PROPERTY_NAME(kWzProperty_HelpTip),
    TRELIS_PROPERTY_NAME(kWzProperty_Hide),
    TRELIS_PROPERTY_NAME(kWzProperty_Icon),
    TRELIS_PROPERTY_NAME(kWzProperty_Id),
    TRELIS_PROPERTY_NAME(kWzProperty_Index),
    TRELIS_PROPERTY_NAME(kWzProperty_Indent),
    TRELIS_PROPERTY_NAME(kWzProperty_InvokePlayerFunction),
    TRELIS_PROPERTY_NAME(kWzProperty_Items),
    TRELIS_PROPERTY_NAME(kWzProperty_ItemSize),
    TRELIS_PROPERTY_NAME(kWzProperty_JumpDelta),
    TRELIS_PROPERTY_NAME(kWzProperty_Justify),
    TRELIS_PROPERTY_NAME(kWzProperty_Layout),
    TRELIS_PROPERTY_NAME(kWzProperty_loadMovie),
    TRELIS_PROPERTY_NAME(kWzProperty_Location),
    TRELIS_PROPERTY_NAME(kWzProperty_Margins),
    TRELIS_PROPERTY_NAME(kWzProperty_Maximized),
    TRELIS_PROPERTY_NAME(kWzProperty_MaximumSize),
    TRELIS_PROPERTY_NAME(kWzProperty_MaxValue),
    TRELIS_PROPERTY_NAME(kWzProperty_Minimized),
    TRELIS_PROPERTY_NAME(kWzProperty_MinimumSize),
    TRELIS_PROPERTY_NAME(kWzProperty_MinValue),
    TRELIS_PROPERTY_NAME(kWzProperty_Notify),
    TRELIS_PROPERTY_NAME(kWzProperty_Orientation),
    TRELIS_PROPERTY_NAME(kWzProperty_Parent),
    TRELIS_PROPERTY_NAME(kWzProperty_playMovie),
    TRELIS_PROPERTY_NAME(kWzProperty_PreferredSize),
    TRELIS_PROPERTY_NAME(kWzProperty_Remove),
    TRELIS_PROPERTY_NAME(kWzProperty_RemoveAll),
    TRELIS_PROPERTY_NAME(kWzProperty_RevealItem),
    TRELIS_PROPERTY_NAME(kWzProperty_Resize),
    TRELIS_PROPERTY_NAME(kWzProperty_Selected),
    TRELIS_PROPERTY_NAME(kWzProperty_Selection),
    TRELIS_PROPERTY_NAME(kWzProperty_SeparatorAfter),
    TRELIS_PROPERTY_NAME(kWzProperty_SeparatorBefore),
    TRELIS_PROPERTY_NAME(kWzProperty_ShortcutKey),
    TRELIS_PROPERTY_NAME(kWzProperty_Show),
    TRELIS_PROPERTY_NAME(kWzProperty_Size),
    TRELIS_PROPERTY_NAME(kWzProperty_Spacing),
    TRELIS_PROPERTY_NAME(kWzProperty_StepDelta),
    TRELIS_PROPERTY_NAME(kWzProperty_stopMovie),
    TRELIS_PROPERTY_NAME(kWzProperty_Text),
    TRELIS_PROPERTY_NAME(kWzProperty_TextSelection),
    TRELIS_PROPERTY_NAME(kWzProperty_ToSource),
    TRELIS_PROPERTY_NAME(kWzProperty_ToString),
    TRELIS_PROPERTY_NAME(kWzProperty_Type),
    TRELIS_PROPERTY_NAME(kWzProperty_Value),
    TRELIS_PROPERTY_NAME(kWzProperty_ValueOf),
    TRELIS_PROPERTY_NAME(kWzProperty_Visible),
    TRELIS_PROPERTY_NAME(kWzProperty_Window),
    TRELIS_PROPERTY_NAME(kWzProperty_WindowBounds),
    TRELIS_PROPERTY_NAME(kWzProperty_AddNamedChild),
    TRELIS_PROPERTY_NAME(kWzProperty_Name),
    TRELIS_PROPERTY_NAME(kWzProperty_RemoveNamedChild),
};

#undef TRELIS_PROPERTY_NAME

static_assert(std::size(kPropertyNames) == 81, "one name per element member id");

} // namespace

QvCore::String propertyIdToName(PropertyID id) {
    for (const PropertyName& entry : kPropertyNames)
        if (entry.id == id) return entry.name;
    return QvCore::String();
}

} // namespace Trelis
