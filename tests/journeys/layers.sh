#!/usr/bin/env bash
# tools/includes refuses each kind of arrow against the layers, in a copy of the tree with one include added, and
# passes the copy as it stands.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
cp -r "$root/src" "$copy/src"
"$root/tools/includes" "$copy" || { echo "the tree as it stands fails"; exit 1; }

# file that gains the include | what it includes | what the refusal names
cases=(
    "engine/core/Object.cpp|engine/ui/Interface.h|engine/core includes engine/ui"
    "engine/core/Component.h|engine/content/Type.h|engine/core includes engine/content"
    "engine/content/Content.cpp|engine/animation/AnimatorGraph.h|engine/content includes engine/animation"
    "engine/physics/Collider.cpp|engine/navigation/Navigation.h|engine/physics includes engine/navigation"
    "engine/ui/Label.cpp|engine/physics/Physics.h|engine/ui includes engine/physics"
    "engine/render/Screen.cpp|engine/assembly/Engine.h|engine/render includes engine/assembly"
    "engine/math/Math.cpp|engine/gadgets/Gadget.h|engine/gadgets is in no row of the engine"
    "engine/ui/Label.cpp|game/common/HealthHandler.h|engine includes common"
    "game/common/HealthHandler.cpp|game/level/hero/AreaKick.h|common includes level"
)
failed=0
for each in "${cases[@]}"; do
    IFS='|' read -r file include refusal <<<"$each"
    cp "$copy/src/$file" "$copy/kept"
    printf '#include "%s"\n' "$include" >>"$copy/src/$file"
    if said="$("$root/tools/includes" "$copy" 2>&1)"; then
        echo "passed with $file including $include"; failed=1
    elif [[ "$said" != *"$refusal"* ]]; then
        echo "refused $file including $include, but said: $said"; failed=1
    fi
    mv "$copy/kept" "$copy/src/$file"
done
exit "$failed"
