# Sourced by the build scripts: how many compile jobs they run at once (and
# how many tests scripts/test.sh runs at once), from ZEM_JOBS, else one per
# processor. A machine with little memory builds with fewer: ZEM_JOBS=2.
taches="${ZEM_JOBS:-$(nproc)}"
case "$taches" in
  '' | *[!0-9]* | 0*)
    echo "ZEM_JOBS must be a whole number from 1 (it is \"$taches\")." >&2
    exit 2
    ;;
esac
