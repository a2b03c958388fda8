# cmake -DSITE=... -DHOOKS=... -DOUT=... -P add_test_hooks.cmake: the site in SITE copied
# to OUT, with the tests' and the benchmark's hooks (HOOKS) appended to its loader, where
# they run before the program's module has started.
file(REMOVE_RECURSE ${OUT})
file(COPY ${SITE}/ DESTINATION ${OUT})
file(READ ${HOOKS} hooks)
file(APPEND ${OUT}/binomial.js "\n${hooks}")
