#!/usr/bin/env bash
# Fails when a toolkit folder includes a header of a higher layer, printing file:line and include.
# Layers, lowest first: model < layout, events, graphics < elements < widgets, core. Folders of
# one rank may include each other: none of them is model, so no cycle can pass through model.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A kRank=([model]=0 [layout]=1 [events]=1 [graphics]=1 [elements]=2 [widgets]=3 [core]=3)

# Known upward includes, "file include reason": dependencies of the element base and the global
# object that still wait for a hook (a geometry value factory, event services, typed global
# tables). Each one must name its reason; remove the line when the include goes.
kExceptions=(
    "model/ContainerProperties.cpp layout/AutoLayoutManager.h containers make their default layout manager"
    "model/ContainerProperties.cpp layout/CoordinateScale.h spacing and margins are scaled to the screen"
    "model/ContainerProperties.cpp layout/Margins.h margins are stored as geometry values"
    "model/ElementBase.cpp events/WzEventTarget.h every element owns its event target"
    "model/ElementBaseNotify.cpp events/WzEventObject.h notify() builds the event object it dispatches"
    "model/ElementBaseNotify.cpp events/WzEventTarget.h notify() dispatches through the event target"
    "model/ElementBaseValues.cpp layout/Bounds.h bounds members are read as new geometry values"
    "model/ElementBaseValues.cpp layout/GeometryValue.h stored geometry values are checked and copied"
    "model/ElementBaseWidget.cpp layout/CoordinateScale.h widget bounds are scaled to element units"
    "model/ElementBaseWidget.cpp layout/GeometryValue.h geometry values are read into rectangles"
    "model/GeometryProperties.cpp layout/Bounds.h bounds members are new geometry values"
    "model/GeometryProperties.cpp layout/CoordinateScale.h geometry pushes are scaled to the screen"
    "model/GeometryProperties.cpp layout/Dimension.h size members are new geometry values"
    "model/GeometryProperties.cpp layout/Point.h location members are new geometry values"
    "model/UIElementInterface.cpp layout/Dimension.h setSize puts a new geometry value"
    "model/UIElementInterface.cpp layout/Point.h setLocation puts a new geometry value"
    "model/UIWidget.cpp layout/CoordinateScale.h the base widget scales its minimum size"
    "model/TrelisBase.cpp graphics/UIFont.h the application-font table is typed: release, interface check"
    "model/TrelisBase.cpp elements/UIWorkspace.h the workspace table is typed: release on exit"
)

is_exception() {
    local entry
    for entry in "${kExceptions[@]}"; do
        [[ "$entry" == "$1 $2 "* ]] && return 0
    done
    return 1
}

failures=0
for folder in "${!kRank[@]}"; do
    [[ -d "$folder" ]] || continue
    while IFS=: read -r file line text; do
        included=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"$text")
        target=${included%%/*}
        [[ -n "${kRank[$target]+set}" ]] || continue # a stand-in or a system header
        ((kRank[$target] > kRank[$folder])) || continue
        is_exception "$file" "$included" && continue
        echo "$file:$line: $folder/ must not include a higher layer: $included"
        failures=$((failures + 1))
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]+/' "$folder" \
        --include='*.h' --include='*.cpp' || true)
done

if ((failures > 0)); then
    echo "check-layers: $failures upward include(s); reach higher layers through hooks instead"
    exit 1
fi
echo "check-layers: every include looks down"
