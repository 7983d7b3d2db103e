#pragma once
// The game's sprite names in the order of their ids: a sprite's id is its place in this list.
// The ids are kept in table cells and in every save file, and the state dump lists them, so the
// order is fixed for good: a name is never moved or taken out, and a new sprite goes at the end.
// Every name takes its slot before any art is drawn; each picture then goes into the slot of its
// name, whichever builder draws it and whenever.

#include <array>
#include <string_view>

namespace cf {

// clang-format off
inline constexpr auto kSpriteNames = std::to_array<std::string_view>({
    // 0 to 5: the menu entries on and off, the pager arrow, the close cross, the info panel, the dimmer
    "spr_button_options_on", "spr_button_options_off", "spr_arrow", "spr_red_cross", "spr_info",
    "spr_bk_trans",
    // 6 to 11: the room, its sky and the furniture
    "spr_room_1", "spr_room_sky", "spr_chair", "spr_wall", "spr_water_dispenser", "spr_space_rocket",
    // 12 to 22: the call and agent overlays, the pop-ups and the speech bubble
    "spr_timer_cx_bk", "spr_timer_cx_green", "spr_smilies", "spr_cx_faces", "spr_selected", "spr_bar_nrg",
    "spr_bar_mood", "spr_fun_sale", "spr_pop", "spr_pop_red", "spr_text_bubble",
    // 23 to 27: the top bar, its gauges and the MENU button
    "spr_camp_cur_info", "spr_dayNight", "spr_gauge_campaign_bk", "spr_gauge_campaign_green", "spr_button",
    // 28 to 32: the desks and the doors
    "spr_desk", "spr_desk_space", "spr_door", "spr_door_open", "spr_door_final",
    // 33 to 44: the campaign chooser, recruitment and interviews
    "spr_camp_bk", "spr_button_camp", "spr_hiring_pre_bk", "spr_hiring_methods", "spr_hiring_methods_grey",
    "spr_hiring_method_bk", "spr_hiring_bk", "spr_button_hire", "spr_hiring_stamp", "spr_hiring_bars",
    "spr_train_progress_bk", "spr_train_progress",
    // 45 to 61: staff, firing, training and the office screen
    "spr_staff_bk", "spr_button_fire", "spr_fire_confirm_bk", "spr_confirm_fire_yesno", "spr_train_bk",
    "spr_train_option", "spr_train_option_selected", "spr_plus_minus", "spr_bar_nrg_lost",
    "spr_train_event_bk", "spr_office_bk", "spr_office_rmView", "spr_office_unavailable", "spr_office_HR",
    "spr_button_office", "spr_office_confirmation_bk", "spr_confirm",
    // 62 to 66: the font sheets
    "spr_fnt_mario", "spr_fnt_luigi", "spr_fnt_green_numbers", "spr_fnt_pink_numbers", "spr_fnt_blue_numbers",
    // 67 to 322: the cast: roster row NN has its eight poses at 67 + 8 NN to 74 + 8 NN
    "spr_ppl_00_in", "spr_ppl_00_out", "spr_ppl_00_idle", "spr_ppl_00_phone",
    "spr_ppl_00_sale", "spr_ppl_00_sad", "spr_ppl_00_train", "spr_ppl_00_aura",
    "spr_ppl_01_in", "spr_ppl_01_out", "spr_ppl_01_idle", "spr_ppl_01_phone",
    "spr_ppl_01_sale", "spr_ppl_01_sad", "spr_ppl_01_train", "spr_ppl_01_aura",
    "spr_ppl_02_in", "spr_ppl_02_out", "spr_ppl_02_idle", "spr_ppl_02_phone",
    "spr_ppl_02_sale", "spr_ppl_02_sad", "spr_ppl_02_train", "spr_ppl_02_aura",
    "spr_ppl_03_in", "spr_ppl_03_out", "spr_ppl_03_idle", "spr_ppl_03_phone",
    "spr_ppl_03_sale", "spr_ppl_03_sad", "spr_ppl_03_train", "spr_ppl_03_aura",
    "spr_ppl_04_in", "spr_ppl_04_out", "spr_ppl_04_idle", "spr_ppl_04_phone",
    "spr_ppl_04_sale", "spr_ppl_04_sad", "spr_ppl_04_train", "spr_ppl_04_aura",
    "spr_ppl_05_in", "spr_ppl_05_out", "spr_ppl_05_idle", "spr_ppl_05_phone",
    "spr_ppl_05_sale", "spr_ppl_05_sad", "spr_ppl_05_train", "spr_ppl_05_aura",
    "spr_ppl_06_in", "spr_ppl_06_out", "spr_ppl_06_idle", "spr_ppl_06_phone",
    "spr_ppl_06_sale", "spr_ppl_06_sad", "spr_ppl_06_train", "spr_ppl_06_aura",
    "spr_ppl_07_in", "spr_ppl_07_out", "spr_ppl_07_idle", "spr_ppl_07_phone",
    "spr_ppl_07_sale", "spr_ppl_07_sad", "spr_ppl_07_train", "spr_ppl_07_aura",
    "spr_ppl_08_in", "spr_ppl_08_out", "spr_ppl_08_idle", "spr_ppl_08_phone",
    "spr_ppl_08_sale", "spr_ppl_08_sad", "spr_ppl_08_train", "spr_ppl_08_aura",
    "spr_ppl_09_in", "spr_ppl_09_out", "spr_ppl_09_idle", "spr_ppl_09_phone",
    "spr_ppl_09_sale", "spr_ppl_09_sad", "spr_ppl_09_train", "spr_ppl_09_aura",
    "spr_ppl_10_in", "spr_ppl_10_out", "spr_ppl_10_idle", "spr_ppl_10_phone",
    "spr_ppl_10_sale", "spr_ppl_10_sad", "spr_ppl_10_train", "spr_ppl_10_aura",
    "spr_ppl_11_in", "spr_ppl_11_out", "spr_ppl_11_idle", "spr_ppl_11_phone",
    "spr_ppl_11_sale", "spr_ppl_11_sad", "spr_ppl_11_train", "spr_ppl_11_aura",
    "spr_ppl_12_in", "spr_ppl_12_out", "spr_ppl_12_idle", "spr_ppl_12_phone",
    "spr_ppl_12_sale", "spr_ppl_12_sad", "spr_ppl_12_train", "spr_ppl_12_aura",
    "spr_ppl_13_in", "spr_ppl_13_out", "spr_ppl_13_idle", "spr_ppl_13_phone",
    "spr_ppl_13_sale", "spr_ppl_13_sad", "spr_ppl_13_train", "spr_ppl_13_aura",
    "spr_ppl_14_in", "spr_ppl_14_out", "spr_ppl_14_idle", "spr_ppl_14_phone",
    "spr_ppl_14_sale", "spr_ppl_14_sad", "spr_ppl_14_train", "spr_ppl_14_aura",
    "spr_ppl_15_in", "spr_ppl_15_out", "spr_ppl_15_idle", "spr_ppl_15_phone",
    "spr_ppl_15_sale", "spr_ppl_15_sad", "spr_ppl_15_train", "spr_ppl_15_aura",
    "spr_ppl_16_in", "spr_ppl_16_out", "spr_ppl_16_idle", "spr_ppl_16_phone",
    "spr_ppl_16_sale", "spr_ppl_16_sad", "spr_ppl_16_train", "spr_ppl_16_aura",
    "spr_ppl_17_in", "spr_ppl_17_out", "spr_ppl_17_idle", "spr_ppl_17_phone",
    "spr_ppl_17_sale", "spr_ppl_17_sad", "spr_ppl_17_train", "spr_ppl_17_aura",
    "spr_ppl_18_in", "spr_ppl_18_out", "spr_ppl_18_idle", "spr_ppl_18_phone",
    "spr_ppl_18_sale", "spr_ppl_18_sad", "spr_ppl_18_train", "spr_ppl_18_aura",
    "spr_ppl_19_in", "spr_ppl_19_out", "spr_ppl_19_idle", "spr_ppl_19_phone",
    "spr_ppl_19_sale", "spr_ppl_19_sad", "spr_ppl_19_train", "spr_ppl_19_aura",
    "spr_ppl_20_in", "spr_ppl_20_out", "spr_ppl_20_idle", "spr_ppl_20_phone",
    "spr_ppl_20_sale", "spr_ppl_20_sad", "spr_ppl_20_train", "spr_ppl_20_aura",
    "spr_ppl_21_in", "spr_ppl_21_out", "spr_ppl_21_idle", "spr_ppl_21_phone",
    "spr_ppl_21_sale", "spr_ppl_21_sad", "spr_ppl_21_train", "spr_ppl_21_aura",
    "spr_ppl_22_in", "spr_ppl_22_out", "spr_ppl_22_idle", "spr_ppl_22_phone",
    "spr_ppl_22_sale", "spr_ppl_22_sad", "spr_ppl_22_train", "spr_ppl_22_aura",
    "spr_ppl_23_in", "spr_ppl_23_out", "spr_ppl_23_idle", "spr_ppl_23_phone",
    "spr_ppl_23_sale", "spr_ppl_23_sad", "spr_ppl_23_train", "spr_ppl_23_aura",
    "spr_ppl_24_in", "spr_ppl_24_out", "spr_ppl_24_idle", "spr_ppl_24_phone",
    "spr_ppl_24_sale", "spr_ppl_24_sad", "spr_ppl_24_train", "spr_ppl_24_aura",
    "spr_ppl_25_in", "spr_ppl_25_out", "spr_ppl_25_idle", "spr_ppl_25_phone",
    "spr_ppl_25_sale", "spr_ppl_25_sad", "spr_ppl_25_train", "spr_ppl_25_aura",
    "spr_ppl_26_in", "spr_ppl_26_out", "spr_ppl_26_idle", "spr_ppl_26_phone",
    "spr_ppl_26_sale", "spr_ppl_26_sad", "spr_ppl_26_train", "spr_ppl_26_aura",
    "spr_ppl_27_in", "spr_ppl_27_out", "spr_ppl_27_idle", "spr_ppl_27_phone",
    "spr_ppl_27_sale", "spr_ppl_27_sad", "spr_ppl_27_train", "spr_ppl_27_aura",
    "spr_ppl_28_in", "spr_ppl_28_out", "spr_ppl_28_idle", "spr_ppl_28_phone",
    "spr_ppl_28_sale", "spr_ppl_28_sad", "spr_ppl_28_train", "spr_ppl_28_aura",
    "spr_ppl_29_in", "spr_ppl_29_out", "spr_ppl_29_idle", "spr_ppl_29_phone",
    "spr_ppl_29_sale", "spr_ppl_29_sad", "spr_ppl_29_train", "spr_ppl_29_aura",
    "spr_ppl_30_in", "spr_ppl_30_out", "spr_ppl_30_idle", "spr_ppl_30_phone",
    "spr_ppl_30_sale", "spr_ppl_30_sad", "spr_ppl_30_train", "spr_ppl_30_aura",
    "spr_ppl_31_in", "spr_ppl_31_out", "spr_ppl_31_idle", "spr_ppl_31_phone",
    "spr_ppl_31_sale", "spr_ppl_31_sad", "spr_ppl_31_train", "spr_ppl_31_aura",
    // 323 to 333: the front end: title, credits, settings and the tutorial
    "spr_title_screen", "spr_title_options", "spr_button_blank", "spr_CREDIT_black", "spr_guy_down_05",
    "spr_settings_row", "spr_on_off", "spr_settings_back", "spr_tut_page_00", "spr_mrTutorial",
    "spr_TUT_red_cross",
    // 334 to 341: the street life outside
    "spr_manWithDog", "spr_manWithDog_look", "spr_bird_00", "spr_bird_01", "spr_bird_02", "spr_bird_03",
    "spr_cloud_00", "spr_cloud_01",
    // 342 to 345: the campaign outcome panels and the yearly report
    "spr_camp_success_bk", "spr_camp_fail_bk", "spr_yearly_report", "spr_camp_ok",
    // 346 to 348: the wide call timer, the greyed title slots and the icon
    "spr_timer_cx_wide", "spr_title_options_off", "spr_icon",
});
// clang-format on

}  // namespace cf
