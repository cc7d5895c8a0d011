#!/bin/sh
# A test program that never ends, for the shuffle pass's time-out.
exec sleep 600
