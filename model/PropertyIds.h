// PropertyIds.h: the member ids of the element properties and their symbolic names.
#pragma once

#include "qvcore/Forward.h"
#include "qvcore/FourCC.h"
#include "qvcore/String.h"

#include <cstdint>

namespace Trelis {

using PropertyID = QvCore::MemberID;

using QvCore::fourCC;

constexpr PropertyID kWzProperty_WinAlert = fourCC("alrt");
constexpr PropertyID kWzProperty_WinCompatibility = fourCC("cmpt");
constexpr PropertyID kWzProperty_WinConfirm = fourCC("cnfm");
constexpr PropertyID kWzProperty_WinCoreVersion = fourCC("cver");
constexpr PropertyID kWzProperty_WinFind = fourCC("find");
constexpr PropertyID kWzProperty_WinUIFrameworkName = fourCC("frmw");
constexpr PropertyID kWzProperty_WinGetLocTxt = fourCC("wglt");
constexpr PropertyID kWzProperty_WinPrompt = fourCC("prmt");
constexpr PropertyID kWzProperty_WinVersion = fourCC("vers");
constexpr PropertyID kWzProperty_Active = fourCC("actv");
constexpr PropertyID kWzProperty_Add = fourCC("add ");
constexpr PropertyID kWzProperty_Alignment = fourCC("alin");
constexpr PropertyID kWzProperty_AlignChildren = fourCC("alch");
constexpr PropertyID kWzProperty_Bounds = fourCC("bnds");
constexpr PropertyID kWzProperty_CancelElement = fourCC("cncl");
constexpr PropertyID kWzProperty_Center = fourCC("cntr");
constexpr PropertyID kWzProperty_Characters = fourCC("chrs");
constexpr PropertyID kWzProperty_Checked = fourCC("chkd");
constexpr PropertyID kWzProperty_Children = fourCC("chld");
constexpr PropertyID kWzProperty_Close = fourCC("clos");
constexpr PropertyID kWzProperty_CreationProps = fourCC("cprp");
constexpr PropertyID kWzProperty_DefaultElement = fourCC("dflt");
constexpr PropertyID kWzProperty_Enabled = fourCC("enbl");
constexpr PropertyID kWzProperty_Expanded = fourCC("expd");
constexpr PropertyID kWzProperty_FrameBounds = fourCC("fbnd");
constexpr PropertyID kWzProperty_FrameLocation = fourCC("floc");
constexpr PropertyID kWzProperty_FindElement = fourCC("fdel");
constexpr PropertyID kWzProperty_FrameSize = fourCC("fsiz");
constexpr PropertyID kWzProperty_Graphics = fourCC("gfx ");
constexpr PropertyID kWzProperty_HelpTip = fourCC("htip");
constexpr PropertyID kWzProperty_Hide = fourCC("hide");
constexpr PropertyID kWzProperty_Icon = fourCC("imag");
constexpr PropertyID kWzProperty_Id = fourCC("id  ");
constexpr PropertyID kWzProperty_Index = fourCC("indx");
constexpr PropertyID kWzProperty_Indent = fourCC("indt");
constexpr PropertyID kWzProperty_InvokePlayerFunction = fourCC("ivpf");
constexpr PropertyID kWzProperty_Items = fourCC("itms");
constexpr PropertyID kWzProperty_ItemSize = fourCC("itsz");
constexpr PropertyID kWzProperty_JumpDelta = fourCC("jmpd");
constexpr PropertyID kWzProperty_Justify = fourCC("jsfy");
constexpr PropertyID kWzProperty_Layout = fourCC("laot");
constexpr PropertyID kWzProperty_loadMovie = fourCC("ldmv");
constexpr PropertyID kWzProperty_Location = fourCC("locn");
constexpr PropertyID kWzProperty_Margins = fourCC("mrgn");
constexpr PropertyID kWzProperty_Maximized = fourCC("mxmz");
constexpr PropertyID kWzProperty_MaximumSize = fourCC("mxsz");
constexpr PropertyID kWzProperty_MaxValue = fourCC("mxvl");
constexpr PropertyID kWzProperty_Minimized = fourCC("mnmz");
constexpr PropertyID kWzProperty_MinimumSize = fourCC("mnsz");
constexpr PropertyID kWzProperty_MinValue = fourCC("mnvl");
constexpr PropertyID kWzProperty_Notify = fourCC("ntfy");
constexpr PropertyID kWzProperty_Orientation = fourCC("ornt");
constexpr PropertyID kWzProperty_Opacity = fourCC("opcy");
constexpr PropertyID kWzProperty_Parent = fourCC("prnt");
constexpr PropertyID kWzProperty_playMovie = fourCC("play");
constexpr PropertyID kWzProperty_PreferredSize = fourCC("psiz");
constexpr PropertyID kWzProperty_Remove = fourCC("remv");
constexpr PropertyID kWzProperty_RemoveAll = fourCC("rmal");
constexpr PropertyID kWzProperty_RevealItem = fourCC("rvli");
constexpr PropertyID kWzProperty_Resize = fourCC("resz");
constexpr PropertyID kWzProperty_Selected = fourCC("sltd");
constexpr PropertyID kWzProperty_Selection = fourCC("slct");
constexpr PropertyID kWzProperty_SeparatorAfter = fourCC("sepa");
constexpr PropertyID kWzProperty_SeparatorBefore = fourCC("sepb");
constexpr PropertyID kWzProperty_ShortcutKey = fourCC("shky");
constexpr PropertyID kWzProperty_Show = fourCC("show");
constexpr PropertyID kWzProperty_Size = fourCC("size");
constexpr PropertyID kWzProperty_Spacing = fourCC("spcg");
constexpr PropertyID kWzProperty_StepDelta = fourCC("stpd");
constexpr PropertyID kWzProperty_stopMovie = fourCC("spmv");
constexpr PropertyID kWzProperty_Text = fourCC("text");
constexpr PropertyID kWzProperty_TextSelection = fourCC("tslc");
constexpr PropertyID kWzProperty_ToSource = fourCC("2src");
constexpr PropertyID kWzProperty_ToString = fourCC("2str");
constexpr PropertyID kWzProperty_Type = fourCC("type");
constexpr PropertyID kWzProperty_Update = fourCC("updt");
constexpr PropertyID kWzProperty_Value = fourCC("valu");
constexpr PropertyID kWzProperty_ValueOf = fourCC("vlof");
constexpr PropertyID kWzProperty_Visible = fourCC("vsbl");
constexpr PropertyID kWzProperty_Window = fourCC("wind");
constexpr PropertyID kWzProperty_WindowBounds = fourCC("wndb");
constexpr PropertyID kWzProperty_AddNamedChild = fourCC("adnm");
constexpr PropertyID kWzProperty_Name = fourCC("name");
constexpr PropertyID kWzProperty_RemoveNamedChild = fourCC("rmnm");

// Members outside the exported name table: the title members and the title layout value's.
constexpr PropertyID kWzProperty_Title = fourCC("titl");
constexpr PropertyID kWzProperty_TitleLayout = fourCC("ttll");
constexpr PropertyID kWzProperty_Truncate = fourCC("trnc");

// Members of the geometry values (Bounds, Dimension, Point, Margins).
constexpr PropertyID kWzProperty_Left = fourCC("left");
constexpr PropertyID kWzProperty_Top = fourCC("top ");
constexpr PropertyID kWzProperty_Right = fourCC("rite");
constexpr PropertyID kWzProperty_Bottom = fourCC("botm");
constexpr PropertyID kWzProperty_X = fourCC("x   ");
constexpr PropertyID kWzProperty_Y = fourCC("y   ");
constexpr PropertyID kWzProperty_Width = fourCC("wdth");
constexpr PropertyID kWzProperty_Height = fourCC("hite");

// Members of the lists: `find` of lists, nodes and tabbed panels (the window statics'
// kWzProperty_WinFind), the columns of list boxes, sub-items.
constexpr PropertyID kWzProperty_Find = fourCC("find");
constexpr PropertyID kWzProperty_Columns = fourCC("cols");
constexpr PropertyID kWzProperty_SubItems = fourCC("subi");
constexpr PropertyID kWzProperty_ColumnTitles = fourCC("ttls");
constexpr PropertyID kWzProperty_ColumnPreferredWidths = fourCC("pfws");

// Members of tabs, tabbed panels, workspace tabs and workspace documents.
constexpr PropertyID kWzProperty_Menu = fourCC("menu");
constexpr PropertyID kWzProperty_ExtendedTitle = fourCC("xttl");
constexpr PropertyID kWzProperty_FilePath = fourCC("dcph");
constexpr PropertyID kWzProperty_Modified = fourCC("mdfy");
constexpr PropertyID kWzProperty_Proxy = fourCC("prxy");
constexpr PropertyID kWzProperty_Statusbar = fourCC("stbr");

// Members of the fonts, which the widget graphics state reads (name and size are the ids above).
constexpr PropertyID kWzProperty_FontFamily = fourCC("fmly");
constexpr PropertyID kWzProperty_FontStyle = fourCC("styl");
constexpr PropertyID kWzProperty_FontSubstitute = fourCC("subs");

// "kWzProperty_..." for an element member id, the empty string for any other id. For diagnostics.
QvCore::String propertyIdToName(PropertyID id);

} // namespace Trelis
