# The media types the desktop entry opens and the AppStream metadata claims: those of the
# designed formats, then those of today's clips (mp4, mov, webm, MPEG transport streams, 3GP,
# AAC, FLAC, Opus).
set(MOVREPET_MIME_TYPES
  audio/mpeg audio/ogg audio/x-vorbis+ogg audio/x-flac+ogg audio/x-speex+ogg video/ogg
  video/x-theora+ogg video/x-ogm+ogg application/vnd.rn-realmedia audio/vnd.rn-realaudio
  application/vnd.ms-asf video/x-ms-wmv audio/x-ms-wma video/mpeg audio/mp2 video/x-msvideo
  audio/x-wav audio/midi video/x-matroska audio/x-matroska audio/x-tta audio/basic audio/x-aiff
  audio/x-aifc video/x-flv
  video/mp4 video/x-m4v video/quicktime video/webm video/mp2t video/3gpp audio/mp4 audio/aac
  audio/flac audio/x-opus+ogg)

list(JOIN MOVREPET_MIME_TYPES ";" MOVREPET_DESKTOP_MIME_TYPES)
set(MOVREPET_METAINFO_MEDIA_TYPES "")
foreach(type ${MOVREPET_MIME_TYPES})
  string(APPEND MOVREPET_METAINFO_MEDIA_TYPES "\n    <mediatype>${type}</mediatype>")
endforeach()
