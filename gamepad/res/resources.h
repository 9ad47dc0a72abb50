// The ids of Pexaro's images. Macros, because the resource compiler reads this file too.
#pragma once

#define IDI_PEXARO 1

#define IDB_POINTER 301
#define IDB_POINTER_HOVER 302
#define IDB_THUMB 303
#define IDB_THUMB_HOVER 304
#define IDB_GAMEPAD 305
#define IDB_GAMEPAD_HOVER 306
