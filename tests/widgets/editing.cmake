# Widget tests of parameter editing with the sphere preview, the presets, the crash alarm and the
# status-bar hints.
zavrelo_widget_test(widget_crash_sequence_test test_crash_sequence.cpp test_edit_fixture.h)
zavrelo_widget_test(widget_edit_reset_test test_edit_reset.cpp test_edit_fixture.h)
zavrelo_widget_test(widget_edit_sphere_preview_test test_edit_sphere_preview.cpp test_edit_fixture.h)
zavrelo_widget_test(widget_preset_choice_test test_preset_choice.cpp test_edit_fixture.h)
zavrelo_widget_test(widget_hint_status_bar_test test_hint_status_bar.cpp test_edit_fixture.h)
zavrelo_widget_test(toolkit_plot_view_test test_toolkit_plot_view.cpp test_edit_fixture.h)
zavrelo_widget_test_at_scales(toolkit_plot_view_test 1.5 2)
