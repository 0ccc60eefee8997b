# Tests of the window's toolkit layer, its state after start-up, run control and the tick.
zavrelo_widget_test(toolkit_text_box_test test_toolkit_text_box.cpp)
zavrelo_widget_test(toolkit_combo_box_test test_toolkit_combo_box.cpp)
zavrelo_widget_test(window_load_test test_window_load.cpp)
zavrelo_widget_test(run_control_test test_run_control.cpp)
zavrelo_widget_test(run_warning_test test_run_warning.cpp)
zavrelo_widget_test(run_exit_test test_run_exit.cpp)
zavrelo_widget_test(run_tick_test test_run_tick.cpp)
zavrelo_widget_test(run_hardening_test test_run_hardening.cpp)
