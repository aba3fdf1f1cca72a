#!/usr/bin/env bash
# Fails when a toolkit folder includes a header of a higher layer, printing file:line and include.
# Layers, lowest first: model < layout, events, graphics < elements < widgets, core. Folders of
# one rank may include each other: none of them is model, so no cycle can pass through model.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A kRank=([model]=0 [layout]=1 [events]=1 [graphics]=1 [elements]=2 [widgets]=3 [core]=3)

failures=0
for folder in "${!kRank[@]}"; do
    [[ -d "$folder" ]] || continue
    while IFS=: read -r file line text; do
        included=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"$text")
        target=${included%%/*}
        [[ -n "${kRank[$target]+set}" ]] || continue # a stand-in or a system header
        ((kRank[$target] > kRank[$folder])) || continue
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
