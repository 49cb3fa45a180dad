// Every door's dialog class, for the door table. A new door adds its form
// here.
#pragma once

#include "doors/action/digger_form.h"
#include "doors/action/labyrinth_form.h"
#include "doors/action/puzzle_form.h"
#include "doors/action/vier_form.h"
#include "doors/cylinder/walze_form.h"
#include "doors/logic/akari_form.h"
#include "doors/logic/kendoku_form.h"
#include "doors/logic/pentomino_form.h"
#include "doors/logic/quadrate_form.h"
#include "doors/logic/sudokubus_form.h"
#include "doors/logic/zahlenraten_form.h"
#include "doors/riddles/alberti_form.h"
#include "doors/riddles/riddle_form.h"
#include "doors/sliding/loyd_form.h"
#include "doors/sliding/parken_form.h"
#include "doors/sliding/schiebebild_form.h"
#include "doors/sliding/sokoban_form.h"
#include "doors/sliding/spiel512_form.h"
#include "doors/sliding/vexed_form.h"
