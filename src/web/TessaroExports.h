#pragma once

// The C functions the page calls, declared for the native builds that call
// them too: the tests and the fuzzing of every one with any arguments.
extern "C" {
const char* tessaro_design();
void tessaro_start();
void tessaro_move_fan_level(int position);
void tessaro_move_pressure(int position);
const char* tessaro_view();
void tessaro_set_device_ratio(double ratio);
const void* tessaro_pixels();
int tessaro_pixels_width();
int tessaro_pixels_height();
double tessaro_pixels_ratio();
int tessaro_caption_left(int readoutRight);
char* tessaro_typed_text(int bytes);
const char* tessaro_open_entry(int field, int from);
const char* tessaro_enter_entry(int field, int from);
}
