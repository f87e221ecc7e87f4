#!/bin/sh
# Empties the user's thumbnail cache, which file managers rebuild as they need it. This is the
# only thing it deletes: the folder itself stays, a symbolic link in its place is left alone,
# and nothing on another file system below it is touched.
set -eu
cache="${HOME:?}/.cache/thumbnails"
if [ ! -d "$cache" ] || [ -L "$cache" ]; then
    echo "No thumbnail cache to empty at $cache"
    exit 0
fi
find "$cache" -xdev -mindepth 1 -delete
echo "Thumbnail cache emptied: $cache"
