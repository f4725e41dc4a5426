# Scenario checks of the rules through gorvix-replay on small fixture levels: each compares the
# printed JSON line with what the level must give.
if(GORVIX_TESTS)
    set(REPLAY_FIXTURES ${PROJECT_SOURCE_DIR}/tests/fixtures/world)
    function(replay_test name expect)
        add_test(NAME replay.${name} COMMAND gorvix-replay ${ARGN})
        set_tests_properties(replay.${name} PROPERTIES
            PASS_REGULAR_EXPRESSION "${expect}"
            ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;GORVIX_ASSETS=${PROJECT_SOURCE_DIR}/assets")
    endfunction()

    # The dog digs from under a boulder and steps back below it: the boulder falls and kills it.
    replay_test(boulder-on-dog-fails "^\\{\"state\":\"failed\",\"timeLeft\":145,\"timeUsed\":0,\"score\":100,"
                ${REPLAY_FIXTURES}/boulder_on_dog.txt --moves "R U U D")
    # Three sand cells dug: 3 x 100 points; the play is still running when the frames run out.
    replay_test(digging-scores "^\\{\"state\":\"playing\",\"timeLeft\":142,\"timeUsed\":3,\"score\":300,\"stars\":3,\"frames\":200\\}"
                ${REPLAY_FIXTURES}/digging.txt --moves "R R R" --max-frames 200)
    # The only iron ball pushed into the exit opens it; the dog then walks down into it.
    replay_test(last-ball-opens-exit "^\\{\"state\":\"success\",.*\"score\":0,\"stars\":3,"
                ${REPLAY_FIXTURES}/iron_ball.txt --moves "R R W30 R D W120 D")
    # Without the ball the exit stays shut and the dog stands on it.
    replay_test(exit-shut-without-ball "^\\{\"state\":\"playing\",.*\"frames\":400\\}"
                ${REPLAY_FIXTURES}/iron_ball.txt --moves "R W30 D W120 D" --max-frames 400)
    # A bomb dropped on a breakable wall blasts it, opening the way down to the exit.
    replay_test(falling-bomb-blasts-wall "^\\{\"state\":\"success\",.*\"score\":100,"
                ${REPLAY_FIXTURES}/bomb_wall.txt --moves "D R R R R W60 L L D D D" --max-frames 1200)
    # A lever worked by the dog opens the door on the way to the exit.
    replay_test(lever-opens-door "^\\{\"state\":\"success\","
                ${REPLAY_FIXTURES}/lever_door.txt --moves "R W60 R R R D")
    # A lever left alone keeps the door shut.
    replay_test(door-shut-without-lever "^\\{\"state\":\"playing\",.*\"frames\":300\\}"
                ${REPLAY_FIXTURES}/door_without_lever.txt --moves "R R R R D" --max-frames 300)
    # The countdown runs out: the play is lost at 0 with all its time used.
    replay_test(countdown-runs-out "^\\{\"state\":\"failed\",\"timeLeft\":0,\"timeUsed\":145,\"score\":0,\"stars\":1,\"frames\":8700\\}"
                ${REPLAY_FIXTURES}/digging.txt --max-frames 20000)
    # Unreadable and unparsable files, and unknown tokens, are refused with exit code 2.
    function(replay_refused name)
        add_test(NAME replay.${name}
                 COMMAND sh -c "\"$0\" \"$@\" 2>/dev/null; test $? -eq 2" $<TARGET_FILE:gorvix-replay> ${ARGN})
    endfunction()
    replay_refused(missing-file ${REPLAY_FIXTURES}/no_such_level.txt)
    replay_refused(bad-header ${PROJECT_SOURCE_DIR}/tests/fixtures/levels/bad_header.txt)
    replay_refused(bad-token ${REPLAY_FIXTURES}/digging.txt --moves "R X2")
endif()

# A picture of the full fixture with every kind of piece, drawn from the shipped atlases.
if(GORVIX_TESTS)
    add_test(NAME replay.snap-all-pieces
             COMMAND gorvix-replay ${REPLAY_FIXTURES}/all_pieces.txt --max-frames 3
                     --snap ${CMAKE_CURRENT_BINARY_DIR}/all_pieces.png)
    set_tests_properties(replay.snap-all-pieces PROPERTIES
        PASS_REGULAR_EXPRESSION "^\\{\"state\":\"playing\",.*\"frames\":3\\}"
        ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;GORVIX_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endif()
