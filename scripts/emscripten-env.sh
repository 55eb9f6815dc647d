# Sourced before every emcc/em++/emcmake call: the one place that sets up
# Debian's emscripten for this project.
#   source scripts/emscripten-env.sh
# emcc's JavaScript passes need acorn and friends, which Debian ships outside
# node's default module path.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# EM_CACHE is left alone on purpose: Debian's emscripten comes with its system
# libraries (libc, libc++, …) prebuilt in a frozen, read-only cache under
# /usr/share/emscripten/cache, so nothing is compiled per user or per build
# directory, and pointing EM_CACHE elsewhere would only make emcc fail to find them.
unset EM_CACHE
