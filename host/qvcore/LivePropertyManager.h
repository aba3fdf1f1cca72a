// LivePropertyManager.h: member tables (LivePropertyInfo rows), member types (InfoType), type
// specifications, and the manager that maps names to ids and back.
#pragma once

#include "qvcore/Forward.h"
#include "qvcore/SparseArray.h"
#include "qvcore/String.h"
#include "qvcore/TextIndex.h"
#include "qvcore/Variant.h"

#include <cstdint>
#include <string>
#include <vector>

namespace QvCore {

// One row of a member table; a table is an array of rows ended by an all-zero row ({}).
//   name:  the script name (8-bit, UTF-8); null for a row reached only by id
//   id:    FourCC ('text') or small number
//   flags: kind in bits 0-2 (1 read-only, 2 read/write, 5 method), attribute bits 4-7 (0x80: a
//          second name for an id that another row names), selection bits 16-23 (0xff0000)
//   spec:  type specification, or null
struct LivePropertyInfo {
    const char* name;
    std::uint32_t id;
    std::uint32_t flags;
    const char* spec;
};

// A member's type: the low half of its flags word (kind and attribute bits). kInfoNone: no such
// member. Adding 0xff0000 to a type gives a flags word selected by every mask.
enum InfoType : std::uint32_t {
    kInfoNone = 0,
    kInfoReadOnly = 1,
    kInfoReadWrite = 2,
    kInfoMethod = 5,
};

// Flag and mask words the runtime reads.
enum LiveFlags : std::uint32_t {
    kFlagKindMask = 0x7,
    kFlagInternal = 0x20,          // a row of the object's own machinery
    kFlagElementMember = 0x40,     // a member of an element or of a value object a script holds
    kFlagAlias = 0x80,             // a second name for an id that another row names
    kFlagTypeMask = 0xffff,        // the InfoType half of a flags word
    kFlagSelectionMask = 0xff0000, // a masked look-up sees a row when they share a bit
    kFlagSelectFirst = 0x10000,    // the first selection bit alone
    // Masks for enumerate and getObjectProperties (a mask without the first two takes both):
    kEnumDeclared = 0x20000000, // rows of property tables
    kEnumDynamic = 0x40000000,  // members created at run time (puts by name, createIDForName)
    kEnumNoMethods = 0x04000000,
    // getIDForName: only look the name up, create nothing.
    kLookupOnly = 0x10000,
    // Put flags of a put by name that creates a member: 0x20 keeps it out of enumerations and
    // masked name look-ups (it is still found by name and id). Other bits are kept in its type.
    kPutHidden = 0x20,
};

// Whether a row with these flags is seen by a mask: they share a selection bit, or the mask
// has no selection bits at all (then everything is seen).
inline bool isSelected(std::uint32_t flags, std::uint32_t mask) {
    std::uint32_t selection = mask & kFlagSelectionMask;
    return selection == 0 || (flags & selection) != 0;
}

// A parsed type specification.
//   property: "type;minimum;maximum;default;flag", trailing fields left out ("number;0;1;1")
//   method:   "result,name:type,type,..." ("object,type:string,bounds:object,optional:any")
struct LivePropertySpec {
    struct Argument {
        String name; // empty for a bare type
        String type;
    };
    bool isMethod = false;
    String type;          // property type, or method result type
    Variant minimum;      // number or undefined
    Variant maximum;      // number or undefined
    Variant defaultValue; // the default text read as the type says (number, boolean, text)
    bool flag = false;    // fifth field "true" (collection properties)
    std::vector<Argument> arguments;

    // Parses text for a property or a method. Malformed numbers leave their field undefined.
    static LivePropertySpec parse(const char* text, bool isMethod);
};

// Maps names to ids, ids to names and flags, for one table. Built from a table (copied, so the
// table may be any array of rows ended by {}), extended at run time by registerProperty. Owned by
// whoever creates it; components and objects that use it hold plain pointers, so it must outlive
// them (the toolkit deletes a class's manager after its last component).
class LivePropertyManager {
public:
    explicit LivePropertyManager(const LivePropertyInfo* rows);
    LivePropertyManager(const LivePropertyManager&) = delete;
    LivePropertyManager& operator=(const LivePropertyManager&) = delete;
    virtual ~LivePropertyManager();

    // Adds one row. A name the manager already has is moved to the new id, flags and spec (a
    // name published again under a new member). Answers 0.
    int registerProperty(const char* name, std::uint32_t id, std::uint32_t flags,
                         const char* spec = nullptr);
    int registerProperty(const LivePropertyInfo& row) {
        return registerProperty(row.name, row.id, row.flags, row.spec);
    }

    // 0 with the id of a named row (aliases included), or 2.
    int getIDForName(const String& name, std::uint32_t& id) const;
    // 0 with the name of the id's first named row that the mask selects, or 2.
    int getNameForID(std::uint32_t id, String& name, std::uint32_t mask) const;
    bool hasID(std::uint32_t id) const { return mByID.contains(id); }
    // Flags of the id's first row (0 when absent); its type is the low half.
    std::uint32_t getFlags(std::uint32_t id) const;
    InfoType getType(std::uint32_t id) const {
        return static_cast<InfoType>(getFlags(id) & kFlagTypeMask);
    }
    const LivePropertySpec* getSpec(std::uint32_t id) const;
    // Appends the ids of the rows that the mask selects, in table order, each id once (alias
    // rows are left out); kEnumNoMethods leaves out methods.
    void enumerate(std::vector<std::uint32_t>& ids, std::uint32_t mask) const;
    int getRowCount() const { return static_cast<int>(mRows.size()); }

    // Process-wide count of changes to any manager: objects that cache routes compare it.
    static std::uint32_t getEpoch();
    static void advanceEpoch();

private:
    // Where a row's name sits in mNames, with its hash; rows reached only by id have none.
    struct NameText {
        std::uint32_t at = 0;
        std::uint32_t length = 0;
        std::size_t hash = 0;
        bool present = false;
    };
    struct Row {
        NameText name;
        std::uint32_t id = 0;
        std::uint32_t flags = 0;
        LivePropertySpec spec;
    };
    // Appends the name's UTF-16 text to mNames (nothing for null).
    NameText appendName(const char* name);
    void addRow(const LivePropertyInfo& info, const NameText& name);
    String nameOf(const Row& row) const;
    void indexRow(int position);
    int findName(const String& name, std::size_t hash) const;

    std::vector<Row> mRows;
    std::u16string mNames;  // every row's name, one after the other
    SparseArray<int> mByID; // id -> first row
    TextIndex mByName;      // name -> row
};

} // namespace QvCore
