/*
 * Builds a scrolling panel that holds a title, a message and a list of choices. The size of the
 * content arrives through TailleChangee, which decides the height of the panel and whether its
 * vertical bar shows.
 */
#include "ui/skin/FicPanelZEMMessage.h"

#include <QScrollBar>

namespace zem {

TFichePanelZEMMessage::TFichePanelZEMMessage(QWidget* parent)
    : QScrollArea(parent), TCasesMessage(new QWidget) {
  setObjectName(QStringLiteral("PanelZEMMessage"));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidget(LabelTitreMessage->parentWidget());
  Redisposer();
}

void TFichePanelZEMMessage::SetBornesHauteur(int Minimum, int Maximum) {
  min_ = Minimum;
  max_ = Maximum;
  Redisposer();
}

void TFichePanelZEMMessage::TailleChangee(int Largeur, int Hauteur) {
  // The minimum is applied first, so the maximum wins if the two conflict. Bounds of 100 and 300
  // turn a content of 500 into a panel of 300 with its bar.
  int h = std::max(Hauteur, min_);
  const bool defilement = max_ > 0 && h > max_;
  if (defilement) h = max_;
  setVerticalScrollBarPolicy(defilement ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // The bar takes its room inside the panel, so its width is added to keep the content as wide as
  // before.
  resize(Largeur + (defilement ? verticalScrollBar()->sizeHint().width() : 0), h);
}

TFichePanelZEMMessage* TFichePanelZEMMessage::CreerPanelZEMMessageAvecCheckBox(
    QWidget* Fiche, const std::string& Titre, const std::string& Message, int Largeur,
    int HauteurMin, int HauteurMax, bool Radio, const std::vector<TElementPanelMessage>& Elements) {
  auto* panel = new TFichePanelZEMMessage(Fiche);
  panel->SetLargeur(Largeur);
  panel->SetBornesHauteur(HauteurMin, HauteurMax);
  panel->SetTitreMessage(Titre);
  panel->SetMessage(Message);
  for (const TElementPanelMessage& e : Elements) {
    if (Radio)
      panel->AjouterBoutonRadio(e.Texte, 0, "", -1, e.Coche, e.SurClic);
    else
      panel->AjouterCaseACocher(e.Texte, 0, "", -1, e.Coche, e.SurClic);
  }
  return panel;
}

}  // namespace zem
