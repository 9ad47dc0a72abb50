// The ids of Tolvane's icons. Macros, because the resource compiler reads this file too.
#pragma once

#define IDI_TOLVANE 1

#define IDI_START 101
#define IDI_EXPLORE 102
#define IDI_TASKS 103
#define IDI_CONTROL 104
#define IDI_RECYCLE 105
#define IDI_AUDIO 106
#define IDI_SWITCH 107

#define IDI_RUN 201
#define IDI_SLEEP_SCREEN 202
#define IDI_LOCK 203
#define IDI_SIGN_OUT 204
#define IDI_RESTART 205
#define IDI_SHUT_DOWN 206
