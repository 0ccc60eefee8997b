// SPDX-License-Identifier: GPL-3.0-or-later

// Parameter editing with the sphere preview, and the presets.

#include "zavrelo.h"

#include "combo_box.h"
#include "enabling.h"
#include "list_texts.h"
#include "palette_colours.h"
#include "plot_view.h"
#include "presets.h"
#include "text_box.h"

#include <QPushButton>

#include <algorithm>

namespace zavrelo {

void Zavrelo::editReset()
{
    enableControl(btnPausa, false);
    enableControl(btnAvvia, true);
    posiz_iniz();
    pbox->clear();
}

void Zavrelo::spherePreview(PaletteColour colour)
{
    pbox->drawCircle(toSingle(m_state.planet_x), m_state.y0, spherePreviewRadius(txtSferaInfluenza->text().toStdString()),
                     qcolour(colour));
}

void Zavrelo::txtSferaInfluenza_Change()
{
    editReset();
    spherePreview(PaletteColour::LightMagenta);
}

void Zavrelo::txtSferaInfluenza_GotFocus()
{
    pbox->setLineWidth(1);
    pbox->setLineStyle(PlotView::LineStyle::Dotted);
    pbox->setFillStyle(PlotView::FillStyle::Transparent);
    spherePreview(PaletteColour::LightMagenta);
}

// The erase repeats the preview in the background colour before the fill goes back to solid, so
// it covers exactly the pixels the preview set.
void Zavrelo::txtSferaInfluenza_LostFocus()
{
    spherePreview(PaletteColour::DarkBlue);
    pbox->setFillStyle(PlotView::FillStyle::Solid);
}

void Zavrelo::cmbDataset_Click()
{
    writeParameterTexts(presetTexts(presetForListText(cmbDataset->currentText())));
}

void Zavrelo::writeParameterTexts(const ParameterTexts& texts)
{
    enableControl(btnPausa, false);
    enableControl(btnAvvia, true);
    for (std::size_t i = 0; i < parameterCount; ++i)
        parameterBoxes[i]->setText(QString::fromStdString(texts[i]));
}

void Zavrelo::openWithTexts(const ParameterTexts& texts)
{
    writeParameterTexts(texts);
    // Setting the list from code is no choice of an item: it applies nothing.
    const auto all = presets();
    const auto shown = std::find_if(all.begin(), all.end(), [&](const Preset& p) { return presetTexts(p) == texts; });
    cmbDataset->setCurrentIndex(shown == all.end() ? -1 : static_cast<int>(shown - all.begin()));
    cmbDataset->setEditText(shown == all.end() ? QString() : presetListText(*shown));
    pbox->clear();
}

void Zavrelo::openOnSpeed(Speed speed)
{
    // Setting the list from code is no choice of an item: nothing to reset.
    cmbVelox->setCurrentIndex(cmbVelox->findText(speedListText(speed)));
}

} // namespace zavrelo
