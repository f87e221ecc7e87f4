#!/bin/sh
# Writes cached file data out to disk, so the system can give that memory back whenever it
# needs it. Nothing is deleted and nothing needs to be root.
exec sync
