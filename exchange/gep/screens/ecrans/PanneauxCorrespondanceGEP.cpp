/*
 * Builds and lays out the panels shared by the correspondence screens: a title, the choice of
 * establishment, the list and a column of buttons. The screen creates the panels, prepares the
 * list, fills the establishments and then calls Disposer, which reads what is hidden at that
 * moment and so must run again after a visibility change. A user's change of establishment goes to
 * the work group, then to the screen's callback, and last to a refresh of the current display.
 */
#include "exchange/gep/screens/ecrans/PanneauxCorrespondanceGEP.h"

#include <QComboBox>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <string>

#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "exchange/gep/screens/WinGroupeDeTravailGEP.h"
#include "framework/Format.h"
#include "model/relations/WinEtablissement.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {
// Null without an application, without work groups, or when the group named "GEP" is of another
// type; callers must test it.
TGroupeDeTravailGEP* Groupe() {
  const TApplicationZem* a = TApplicationZem::Instance();
  TGroupesDeTravailZEM* g = a ? a->GroupesDeTravail() : nullptr;
  return g ? dynamic_cast<TGroupeDeTravailGEP*>(g->GroupeDeTravailParNom("GEP")) : nullptr;
}
}  // namespace

TPanneauxCorrespondanceGEP::TPanneauxCorrespondanceGEP(QWidget& fenetre, const char* nomListe) {
  // Qt's parent links own the widgets: they hang from PanelFenetre, which the window deletes, so
  // the pointers kept here must not be deleted separately.
  PanelFenetre = new QWidget(&fenetre);
  PanelFenetre->setObjectName(QStringLiteral("PanelFenetre"));
  PanelTitre = new TXeSkinPanelTitre(PanelFenetre);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->SetBoutonFermer(false);
  PanelEtablissement = new QWidget(PanelFenetre);
  PanelEtablissement->setObjectName(QStringLiteral("PanelEtablissement"));
  ComboEtablissement = new QComboBox(PanelEtablissement);
  ComboEtablissement->setObjectName(QStringLiteral("ComboEtablissement"));
  PanelListe = new QWidget(PanelFenetre);
  PanelListe->setObjectName(QStringLiteral("PanelListe"));
  Liste = new TXeSkinListe(PanelListe);
  Liste->setObjectName(VersQString(nomListe));
  Liste->SetXeSkinData(Habillage(1));
  PanelBoutons = new QWidget(PanelFenetre);
  PanelBoutons->setObjectName(QStringLiteral("PanelBoutons"));
  QObject::connect(ComboEtablissement, qOverload<int>(&QComboBox::currentIndexChanged),
                   PanelFenetre, [this](int ligne) {
                     // Filling the combo emits this same signal; without the flag, a mere refill
                     // would choose an establishment and refresh the display.
                     if (remplissage_) return;
                     TGroupeDeTravailGEP* g = Groupe();
                     if (!g || !WinGroupeDeTravailGEP::ChoisirEtablissement(*g, ligne)) return;
                     // The callback runs before the refresh, so the screen can update its own
                     // state before it is shown again.
                     if (ApresChangementEtablissement) ApresChangementEtablissement();
                     if (TApplicationZem* a = TApplicationZem::Instance())
                       a->ActualiserAffichageCourant(0);
                   });
}

void TPanneauxCorrespondanceGEP::PreparerListe(TXeSkinListe& l) {
  // The options are read, changed and written back, so those not named here keep their value.
  // AvecModification is set in both branches, which makes the result independent of an earlier
  // call.
  TZemOptions o = l.GetZemOptions();
  o.Inclure(AvecMultiSelec);
  o.Exclure(AvecSuppression);
  o.Exclure(AvecCreation);
  if (WinFichier::EnConsultation())
    o.Exclure(AvecModification);
  else
    o.Inclure(AvecModification);
  l.SetZemOptions(o);
  l.SetFixedRows(2);
  l.SetDefaultRowHeight(19);
}

void TPanneauxCorrespondanceGEP::LegendeExtraction(TXeSkinListe& l, std::int32_t affiches,
                                                   std::int32_t total) {
  // A list may have no extraction label, in which case nothing is written. For 12 rows shown out
  // of 40 the label reads "12 / 40".
  if (TInfosLibelle* legende = l.GetLibelleExtraction())
    legende->SetCaption(
        Format("%d / %d", static_cast<std::int64_t>(affiches), static_cast<std::int64_t>(total)));
}

// The button belongs to PanelBoutons but has no place until the screen passes it to Disposer.
QPushButton* TPanneauxCorrespondanceGEP::Bouton(const char* nom) {
  auto* b = new QPushButton(PanelBoutons);
  b->setObjectName(VersQString(nom));
  return b;
}

void TPanneauxCorrespondanceGEP::RemplirEtablissements() {
  // Raised before clear, because adding the first item to an empty combo already selects it and
  // emits the signal; lowered only after the final index is set.
  remplissage_ = true;
  ComboEtablissement->clear();
  int indice = 0;
  if (const TGroupeDeTravailGEP* g = Groupe()) {
    std::vector<std::string> lignes;
    WinGroupeDeTravailGEP::RemplirEtablissements(*g, lignes, indice);
    for (const std::string& l : lignes) ComboEtablissement->addItem(VersQString(l));
  }
  ComboEtablissement->setCurrentIndex(indice);
  PanelEtablissement->setVisible(WinEtablissement::EstMultiEtablissement());
  remplissage_ = false;
}

void TPanneauxCorrespondanceGEP::Disposer(int marge, int hauteurBoutons,
                                          const std::vector<QWidget*>& boutons) {
  const int largeur = PanelFenetre->width(), hauteur = PanelFenetre->height();
  int haut = 0;
  // isHidden is tested rather than isVisible, which would be false for every panel while the
  // window itself is not yet shown.
  if (!PanelTitre->isHidden()) {
    const int h = std::max(PanelTitre->sizeHint().height(), 22);
    PanelTitre->setGeometry(0, 0, largeur, h);
    haut = h;
  }
  if (!PanelEtablissement->isHidden()) {
    const int h = std::max(ComboEtablissement->sizeHint().height(), 22);
    PanelEtablissement->setGeometry(0, haut, largeur, h);
    ComboEtablissement->setGeometry(0, 0, largeur, h);
    haut += h;
  }
  haut += marge;
  const int basBoutons = std::max(hauteur - marge, 0);
  // For a height of 400, a margin of 4, a 22-pixel title, no establishment row and 60 pixels of
  // buttons, haut is 26, the buttons start at 336 and the list gets 310.
  const int hautBoutons = std::max(basBoutons - hauteurBoutons, haut);
  PanelBoutons->setGeometry(0, hautBoutons, largeur, basBoutons - hautBoutons);
  int y = PanelBoutons->height();
  // The height is shared among all the buttons passed, hidden ones included, and the first one
  // goes to the bottom. Three in 60 pixels get 20 each, at 40, 20 and 0; if the first is hidden,
  // the other two drop to 40 and 20.
  const int h = boutons.empty() ? 0 : hauteurBoutons / static_cast<int>(boutons.size());
  for (QWidget* b : boutons) {
    if (b->isHidden()) continue;
    y -= h;
    b->setGeometry(0, std::max(y, 0), largeur, h);
  }
  PanelListe->setGeometry(0, haut, largeur, std::max(hautBoutons - haut, 0));
  Liste->setGeometry(0, 0, largeur, std::max(hautBoutons - haut, 0));
}

void TPanneauxCorrespondanceGEP::DessinerTitre(TZemCustomList& liste, const QRect& r, const std::string& texte) {
  TCanevas& c = liste.Canvas();
  // The canvas also serves the other cells, so its font is saved and put back after the bold
  // title.
  const QFont avant = c.Police;
  c.Police.setBold(true);
  c.EcrireTexteCellule(r, 3, 1, texte, DT_CENTER | DT_VCENTER);
  c.Police = avant;
}

std::string TPanneauxCorrespondanceGEP::ColonneTriGardee(const TXeSkinListe& liste,
                                                        std::span<const char* const> catalogue, std::uint8_t tri,
                                                        const char* parDefaut, const char* separateur) {
  // The saved sort is an index into the catalogue, used only if it is at least 1, in range, not
  // the separator and a column found at a position above 0. With 5 entries, 0 and 5 both give
  // parDefaut. The separator is compared as text, since equal names may have different addresses.
  if (tri >= 1 && tri < catalogue.size() && (!separateur || std::string(catalogue[tri]) != separateur) &&
      liste.NumeroColonne(catalogue[tri]) > 0)
    return catalogue[tri];
  return parDefaut;
}

}  // namespace zem
