# The demo tutorial in bin/MV/, made at build time: a 40 s warm-up clip with a bouncing ball,
# the current part number and a running clock burned in, over a soft beat; beside it its
# annotation file, in the GBK encoding and CR LF line ends the player's annotation files use.
find_program(FFMPEG_EXECUTABLE ffmpeg REQUIRED)
find_program(ICONV_EXECUTABLE iconv REQUIRED)

set(DEMO_DIR ${CMAKE_BINARY_DIR}/bin/MV)
set(DEMO_VIDEO "${DEMO_DIR}/热身舞示范.wmv")
set(DEMO_ANNOTATIONS "${DEMO_DIR}/热身舞示范.txt")
set(DEMO_ANNOTATIONS_SOURCE ${CMAKE_SOURCE_DIR}/resources/demo_tutorial.txt)
set(DEMO_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)

# Kept in a file so the filter graph needs only ffmpeg's own escaping. The part number
# follows the part starts listed in the annotation file.
set(DEMO_GRAPH ${CMAKE_BINARY_DIR}/demo_tutorial/graph.txt)
file(CONFIGURE OUTPUT ${DEMO_GRAPH} @ONLY CONTENT [==[
gradients=s=640x360:r=25:d=40:n=3:speed=0.02:c0=0x1b2a3a:c1=0x3a2440:c2=0x12343a,
drawgrid=w=80:h=80:t=1:c=white@0.08,
drawbox=x=0:y=300:w=640:h=3:c=0x62d6c4@0.6:t=fill [floor];
color=c=0xffb84d:s=56x56:r=25:d=40,format=rgba,
geq=r='r(X,Y)':g='g(X,Y)':b='b(X,Y)':a='if(lt(hypot(X-27.5,Y-27.5),27),255,0)' [ball];
[floor][ball] overlay=x='292+250*sin(2*PI*t/8)':y='244-170*abs(sin(PI*t/1.25))':shortest=1,
drawtext=fontfile=@DEMO_FONT@:fontsize=30:fontcolor=0x62d6c4:box=1:boxcolor=black@0.5:boxborderw=8:x=20:y=18:
text='Part %{eif\:1+gte(t,5.5)+gte(t,11.25)+gte(t,17.5)+gte(t,23.75)+gte(t,29.5)+gte(t,35.25)\:d}',
drawtext=fontfile=@DEMO_FONT@:fontsize=30:fontcolor=white:box=1:boxcolor=black@0.5:boxborderw=8:x=420:y=18:
text='%{pts\:hms}',
drawtext=fontfile=@DEMO_FONT@:fontsize=18:fontcolor=white@0.7:x=20:y=320:text='KestrumMovrepet warm-up demo',
format=yuv420p;
aevalsrc=exprs='0.3*exp(-9*mod(t,0.5))*sin(2*PI*110*t)+0.04*sin(2*PI*440*t)':s=44100:d=40,
aformat=channel_layouts=stereo,asetnsamples=n=2048:p=0
]==])

# Both files are written under a temporary name first, so a failed or interrupted step
# leaves nothing that looks finished.
add_custom_command(
  OUTPUT "${DEMO_VIDEO}"
  COMMAND ${CMAKE_COMMAND} -E make_directory ${DEMO_DIR}
  COMMAND ${FFMPEG_EXECUTABLE} -nostdin -loglevel error -y
    -filter_complex_script ${DEMO_GRAPH}
    -c:v wmv2 -q:v 6 -c:a wmav2 -b:a 96k -t 40 -f asf "${DEMO_VIDEO}.tmp"
  COMMAND ${CMAKE_COMMAND} -E rename "${DEMO_VIDEO}.tmp" "${DEMO_VIDEO}"
  DEPENDS ${DEMO_GRAPH} ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Making the demo tutorial video"
  VERBATIM)

# Blank source lines are dropped and every record ends in CR LF; an empty line closes the file.
set(DEMO_CRLF_AWK [[/[^\r]/ { sub(/\r$/, ""); printf "%s\r\n", $0 } END { printf "\r\n" }]])
add_custom_command(
  OUTPUT "${DEMO_ANNOTATIONS}"
  COMMAND ${CMAKE_COMMAND} -E make_directory ${DEMO_DIR}
  COMMAND sh -c "LC_ALL=C awk '${DEMO_CRLF_AWK}' \"$0\" | ${ICONV_EXECUTABLE} -f UTF-8 -t GBK > \"$1.tmp\" && mv \"$1.tmp\" \"$1\""
    ${DEMO_ANNOTATIONS_SOURCE} "${DEMO_ANNOTATIONS}"
  DEPENDS ${DEMO_ANNOTATIONS_SOURCE}
  COMMENT "Making the demo tutorial annotations"
  VERBATIM)

add_custom_target(demo_tutorial ALL DEPENDS "${DEMO_VIDEO}" "${DEMO_ANNOTATIONS}")
