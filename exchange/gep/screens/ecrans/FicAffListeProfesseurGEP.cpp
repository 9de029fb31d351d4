/*
 * Lists the GEP teachers of the establishment shown, name and first name side by side.
 * professeurs_ holds record numbers, not names: Actualiser collects them from the teachers' table,
 * and the painters and the hint look the record up when they need it. The columns are created
 * once, in the constructor, with a provisional width; Disposer gives them their real one after a
 * refresh or a change of place.
 */
#include "exchange/gep/screens/ecrans/FicAffListeProfesseurGEP.h"

#include <QLabel>

#include <algorithm>
#include <array>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/screens/WinGroupeDeTravailGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "framework/Traduction.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinListeSimple.h"

namespace zem {

namespace DAffListeProfesseurGEP {

using Traduction::Traduire;

// One width serves both columns. The width asked for is above twice that plus 4 at each size, so
// Disposer has something to share out: at size 1, 175 - 144 = 31.
constexpr std::array<int, 7> LargeursProfesseurGEP{70, 85, 115, 150, 182, 214, 256};
constexpr std::array<int, 7> TaillesProfesseurGEP{175, 205, 265, 335, 400, 465, 530};

std::size_t IndiceProfesseurGEP(const TypeTailleAffichage& t) {
  return static_cast<std::size_t>(std::clamp(t.IndiceLargeur, 1, 7) - 1);
}

}  // namespace DAffListeProfesseurGEP

using namespace DAffListeProfesseurGEP;

TFicheAffListeProfesseurGEP::TFicheAffListeProfesseurGEP(QWidget* parent)
    : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheAffListeProfesseurGEP"));
  PanelPrincipal = new QWidget(this);
  PanelPrincipal->setObjectName(QStringLiteral("PanelPrincipal"));
  DefinirPanneauPrincipal(PanelPrincipal);
  PanelTitre = new TXeSkinPanelTitre(PanelPrincipal);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->SetBoutonFermer(false);
  DonneesExportees = new QLabel(PanelPrincipal);
  DonneesExportees->setObjectName(QStringLiteral("DonneesExportees"));
  ListeProfesseurGEP = new TXeSkinListe(PanelPrincipal);
  ListeProfesseurGEP->setObjectName(QStringLiteral("ListeProfesseurGEP"));
  XeSkinListeSimple::Preparer(*ListeProfesseurGEP, 19, 1, true);
  // estNom chooses the field drawn. The title painter keeps cle as a bare pointer and outlives
  // this constructor, so cle must point to text that lasts, as the string literals below do.
  const auto colonne = [this](const char* nom, const char* cle, bool estNom) {
    ListeProfesseurGEP->AjouterColonne(
        nom, LargeursProfesseurGEP[0],
        [cle](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
          TCanevas& c = l.Canvas();
          // The font is put back after the bold title, or the cells drawn next on this canvas
          // could inherit it.
          const QFont avant = c.Police;
          c.Police.setBold(true);
          c.EcrireTexteCellule(r, 3, 1, Traduire(cle), DT_CENTER | DT_VCENTER);
          c.Police = avant;
        },
        nullptr,
        [this, estNom](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          const int rang = ligne - l.FixedRows();
          if (rang < 0 || static_cast<std::size_t>(rang) >= professeurs_.size()) return;
          // The record may be absent when the cell is drawn; Si then gives null and the cell stays
          // empty.
          const TProfesseurGEP* p =
              WinProfesseurGEP::Unite().Vue().Si(professeurs_[static_cast<std::size_t>(rang)]);
          if (!p) return;
          if (!l.EstSelectionnee(rang + 1) && !WinFichier::EnConsultation())
            l.Canvas().CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
          l.Canvas().EcrireTexteCellule(r, 3, 1, estNom ? p->Nom.str() : p->Prenom.str(),
                                        DT_LEFT | DT_VCENTER);
        },
        nullptr, {});
  };
  colonne("1", "FicGepTitreListeNomRessource", true);
  colonne("2", "FicGepTitreListePrenomRessource", false);
  ListeProfesseurGEP->ShowHint = true;
  ListeProfesseurGEP->SurAccederHint = [this](TXeSkinListe&, int c, int ligne) {
    if (c != 1 || ligne <= 0 || static_cast<std::size_t>(ligne) > professeurs_.size())
      return std::string();
    const TProfesseurGEP* p =
        WinProfesseurGEP::Unite().Vue().Si(professeurs_[static_cast<std::size_t>(ligne - 1)]);
    return p ? p->Nom.str() : std::string();
  };
}

void TFicheAffListeProfesseurGEP::Entrer() {
  actif_ = true;
  Actualiser(0);
}

void TFicheAffListeProfesseurGEP::Sortir() {
  // The list beside it shows the same establishment's links.
  if (const TCompositionAffichage* c = WinAffichage::CompositionCourante();
      c && c->Liste && c->GenreListe == 2)
    c->Liste->Actualiser(0);
  professeurs_.clear();
  actif_ = false;
}

// The numbers are gathered before the row count is set from them. The selection is cleared so that
// an old rank does not fall on another teacher.
void TFicheAffListeProfesseurGEP::Actualiser(std::int32_t) {
  const std::uint32_t etablissement = WinGroupeDeTravailGEP::EtablissementCourantGEP();
  PanelTitre->SetCaption(Traduire("FicGepTitreListeProfesseurs") + " " + GEPStruc::NomSourceGEP());
  DonneesExportees->setText(VersQString(WinGroupeDeTravailGEP::TexteDonneesExportees()));
  professeurs_.clear();
  // Without a table handle the walk is skipped and the list has no rows. The callback receives no
  // argument, so it takes the number from the unit's current record.
  if (WinProfesseurGEP::Unite().Handle())
    WinProfesseurGEP::ParcourirProfesseursGEPDEtablissement(etablissement, [this] {
      professeurs_.push_back(WinProfesseurGEP::Unite().NumeroCourant());
      return false;
    });
  ListeProfesseurGEP->ViderSelection();
  ListeProfesseurGEP->InitialiserLignes(static_cast<int>(professeurs_.size()));
  ListeProfesseurGEP->Invalider();
  Disposer();
}

std::int32_t TFicheAffListeProfesseurGEP::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  return TaillesProfesseurGEP[IndiceProfesseurGEP(taille)];
}

// Column widths are left to Disposer, called last because it reads the panel's size and Taille(),
// not these arguments.
void TFicheAffListeProfesseurGEP::DefinirEmplacement(const TypeTailleAffichage& taille,
                                                     const TRectAffichage& rect) {
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  const bool visible = ListeProfesseurGEP->isVisible();
  ListeProfesseurGEP->hide();
  QFont f = ListeProfesseurGEP->font();
  f.setPointSize(taille.TaillePolice);
  ListeProfesseurGEP->setFont(f);
  ListeProfesseurGEP->SetDefaultRowHeight(taille.HauteurLigne);
  if (visible) ListeProfesseurGEP->show();
  Disposer();
}

void TFicheAffListeProfesseurGEP::Disposer() {
  const int largeur = PanelPrincipal->width(), hauteur = PanelPrincipal->height();
  const int l = LargeursProfesseurGEP[IndiceProfesseurGEP(Taille())];
  // The two columns share the spare width equally, the list filling the panel.
  const int libre = std::max(largeur - 2 * l - 4, 0);
  // The second column takes the odd pixel: at size 1 in a panel of 175, libre is 31, the first
  // column gets 70 + 15 = 85 and the second 70 + 31 - 15 = 86, which with the 4 kept aside makes
  // 175.
  ListeProfesseurGEP->SetLargeurColonne(1, l + libre / 2);
  ListeProfesseurGEP->SetLargeurColonne(2, l + libre - libre / 2);
  PanelTitre->setGeometry(0, 0, largeur, 20);
  DonneesExportees->setGeometry(0, 22, 500, 20);
  const int haut = 42;
  // A panel narrower than the two columns does not squeeze the list, which keeps 2 * l + 4 and
  // runs past the edge. The height leaves 8 at the bottom and stops at 0.
  ListeProfesseurGEP->setGeometry(0, haut, std::max(largeur, 2 * l + 4),
                                  std::max(hauteur - haut - 8, 0));
}

namespace FicAffListeProfesseurGEP {

void Initialiser() {
  WinArborescenceZEM::EnregistrerFiche(
      "GEP", "PROF", "LISTE",
      {"TFicheAffListeProfesseurGEP", [] { return new TFicheAffListeProfesseurGEP; }});
}

void Finaliser() {}

}  // namespace FicAffListeProfesseurGEP
}  // namespace zem
