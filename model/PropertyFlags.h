// PropertyFlags.h: the flag words of the toolkit's member rows, built from the runtime's bits.
#pragma once

#include "qvcore/LivePropertyManager.h"

#include <cstdint>

namespace Trelis {

// Members of elements, geometry values, constants objects and the workspace: seen by every mask.
constexpr std::uint32_t kFlagsElementMember =
    QvCore::kFlagSelectionMask | QvCore::kFlagElementMember;
constexpr std::uint32_t kFlagsReadOnly = kFlagsElementMember | QvCore::kInfoReadOnly;
constexpr std::uint32_t kFlagsReadWrite = kFlagsElementMember | QvCore::kInfoReadWrite;
constexpr std::uint32_t kFlagsMethod = kFlagsElementMember | QvCore::kInfoMethod;
// A read/write second name for an id that another row names ('placement' for 'bnds').
constexpr std::uint32_t kFlagsAlias = kFlagsReadWrite | QvCore::kFlagAlias;
// The read/write member that children inherit (`layoutDirection`).
constexpr std::uint32_t kFlagsInheritable = kFlagsReadWrite | QvCore::kFlagInternal;

// Members of the global object, the window statics and the layout object.
constexpr std::uint32_t kFlagsObjectReadOnly = QvCore::kFlagSelectionMask | QvCore::kInfoReadOnly;
constexpr std::uint32_t kFlagsObjectReadWrite = QvCore::kFlagSelectionMask | QvCore::kInfoReadWrite;
constexpr std::uint32_t kFlagsObjectMethod = QvCore::kFlagSelectionMask | QvCore::kInfoMethod;
// Window statics that give a second name to an id of the global object.
constexpr std::uint32_t kFlagsSecondName = kFlagsObjectReadOnly | QvCore::kFlagAlias;
constexpr std::uint32_t kFlagsSecondNameMethod = kFlagsObjectMethod | QvCore::kFlagAlias;

// Members of the event objects and the environment: selected by the first bit only.
constexpr std::uint32_t kFlagsValueReadOnly = QvCore::kFlagSelectFirst | QvCore::kInfoReadOnly;
constexpr std::uint32_t kFlagsValueMethod = QvCore::kFlagSelectFirst | QvCore::kInfoMethod;

// Rows without selection bits: reached by id (or by name where they have one), never listed.
constexpr std::uint32_t kFlagsUnlistedMethod = QvCore::kInfoMethod;
constexpr std::uint32_t kFlagsInternal = QvCore::kFlagInternal | QvCore::kInfoReadOnly;
constexpr std::uint32_t kFlagsInternalMethod = QvCore::kFlagInternal | QvCore::kInfoMethod;

static_assert(kFlagsReadOnly == 0xff0041 && kFlagsAlias == 0xff00c2 &&
                  kFlagsInheritable == 0xff0062 && kFlagsSecondNameMethod == 0xff0085 &&
                  kFlagsValueMethod == 0x10005 && kFlagsInternalMethod == 0x25,
              "the flag words scripts and the runtime rely on");

} // namespace Trelis
