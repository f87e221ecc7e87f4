# Clips for the libmpv adapter tests, made with ffmpeg at build time: a good video with
# audio, an audio-only clip, and three broken files the player must survive; and for making
# tutorials of today's videos, an H.264 clip in MP4 and in an MPEG transport stream.
find_program(FFMPEG_EXECUTABLE ffmpeg REQUIRED)
set(TEST_CLIP_DIR ${CMAKE_BINARY_DIR}/test_clips)
set(ffmpeg ${FFMPEG_EXECUTABLE} -nostdin -loglevel error -y)

add_custom_command(
  OUTPUT ${TEST_CLIP_DIR}/video.wmv
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TEST_CLIP_DIR}
  COMMAND ${ffmpeg}
    -f lavfi -i testsrc=size=160x120:rate=25:duration=3
    -f lavfi -i sine=frequency=440:duration=3
    -c:v wmv2 -c:a wmav2 -shortest ${TEST_CLIP_DIR}/video.wmv
  VERBATIM)

add_custom_command(
  OUTPUT ${TEST_CLIP_DIR}/audio.wma
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TEST_CLIP_DIR}
  COMMAND ${ffmpeg} -f lavfi -i sine=frequency=660:duration=2 -c:a wmav2 ${TEST_CLIP_DIR}/audio.wma
  VERBATIM)

# The first 40 % of the good video: a valid header followed by data that stops mid-stream.
add_custom_command(
  OUTPUT ${TEST_CLIP_DIR}/truncated.wmv
  COMMAND sh -c "head -c $(( $(stat -c %s \"$0\") * 2 / 5 )) \"$0\" > \"$1\""
    ${TEST_CLIP_DIR}/video.wmv ${TEST_CLIP_DIR}/truncated.wmv
  DEPENDS ${TEST_CLIP_DIR}/video.wmv
  VERBATIM)

add_custom_command(
  OUTPUT ${TEST_CLIP_DIR}/empty.wmv ${TEST_CLIP_DIR}/text.wmv
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TEST_CLIP_DIR}
  COMMAND sh -c ": > \"$0\"; printf 'This is plain text, not a video.\\n' > \"$1\""
    ${TEST_CLIP_DIR}/empty.wmv ${TEST_CLIP_DIR}/text.wmv
  VERBATIM)

foreach(container mp4 ts)
  add_custom_command(
    OUTPUT ${TEST_CLIP_DIR}/clip.${container}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TEST_CLIP_DIR}
    COMMAND ${ffmpeg}
      -f lavfi -i testsrc=size=320x240:rate=25:duration=20
      -f lavfi -i sine=frequency=440:duration=20
      -c:v libx264 -preset veryfast -g 25 -pix_fmt yuv420p -c:a aac -shortest
      ${TEST_CLIP_DIR}/clip.${container}
    VERBATIM)
endforeach()

# H.264 with a keyframe only every 10 s, as downloaded tutorials often have: every exact seek
# decodes seconds of video first.
add_custom_command(
  OUTPUT ${TEST_CLIP_DIR}/keyframes10s.mp4
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TEST_CLIP_DIR}
  COMMAND ${ffmpeg}
    -f lavfi -i testsrc=size=320x240:rate=30:duration=12
    -f lavfi -i sine=frequency=440:duration=12
    -c:v libx264 -preset veryfast -g 300 -keyint_min 300 -sc_threshold 0 -pix_fmt yuv420p
    -c:a aac -shortest ${TEST_CLIP_DIR}/keyframes10s.mp4
  VERBATIM)

add_custom_target(test_clips DEPENDS
  ${TEST_CLIP_DIR}/clip.mp4 ${TEST_CLIP_DIR}/clip.ts ${TEST_CLIP_DIR}/keyframes10s.mp4
  ${TEST_CLIP_DIR}/video.wmv ${TEST_CLIP_DIR}/audio.wma ${TEST_CLIP_DIR}/truncated.wmv
  ${TEST_CLIP_DIR}/empty.wmv ${TEST_CLIP_DIR}/text.wmv)
