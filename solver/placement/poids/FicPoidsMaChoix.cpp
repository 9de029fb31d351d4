/*
 * Builds a narrow tool window with one row per weight from 0 to 10 and two buttons. A row
 * selection is turned into PoidsChoisi, which decides whether Valider is enabled; the button or a
 * double click then passes it to the Appliquer callback, whose answer closes the window or leaves
 * it open. Every close goes through closeEvent, which tells the owner through SurFermeture before
 * the window is deleted.
 */
#include "solver/placement/poids/FicPoidsMaChoix.h"

#include <QCloseEvent>

#include "framework/Traduction.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace FicPoidsMaChoix {

const Traduction::TTexte Textes[] = {
    {"FicPoidsMaChoixTitre", "Poids"},
    {"FicPoidsMaChoixAnnuler", "Fermer"},
    {"FicPoidsMaChoixValider", "Valider"},
};

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace FicPoidsMaChoix

using Traduction::Traduire;

TFichePoidsMatiereChoix::TFichePoidsMatiereChoix(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FichePoidsMatiereChoix"));
  setWindowFlag(Qt::Tool);
  // Closing deletes the window, so a pointer kept elsewhere must be dropped in SurFermeture.
  setAttribute(Qt::WA_DeleteOnClose);
  SetCaption(Traduire("FicPoidsMaChoixTitre"));
  QWidget* c = Client();
  constexpr int hauteurLigne = 18;
  ListeChoix = new TXeSkinListe(c);
  ListeChoix->setObjectName(QStringLiteral("ListeChoix"));
  ListeChoix->SetXeSkinData(Habillage(1));
  ListeChoix->AjouterColonne(
      "1", 60, nullptr, nullptr,
      [](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        // Rows are counted from 1 here and show one less: with no fixed row, ligne 0 gives rang 1
        // and the text "0", ligne 10 gives "10".
        const int rang = ligne - l.FixedRows() + 1;
        if (rang >= 1 && rang <= 11)
          l.Canvas().EcrireTexteCellule(r, 3, 1, std::to_string(rang - 1), DT_CENTER | DT_VCENTER);
      },
      nullptr, "");
  TZemCustomList& interne = *ListeChoix->ListeInterne();
  interne.SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
  interne.SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
  ListeChoix->SetDefaultRowHeight(hauteurLigne);
  ListeChoix->SetFixedRows(0);
  ListeChoix->SetScrollBars(TScrollStyle::ssNone);
  ListeChoix->InitialiserLignes(11, 0, 0);
  ListeChoix->SurSelection = [this](TZemCustomList&) { ListeChoixSurSelection(); };
  ListeChoix->OnDblClick = [this](TZemCustomList&) { BoutonValiderClick(); };
  // Eleven rows of 18 plus 4 make 202, so the buttons start at 216 and 244 and the client area is
  // 276 high.
  const int hauteurListe = 11 * hauteurLigne + 4;
  ListeChoix->setGeometry(8, 8, 104, hauteurListe);
  BoutonValider = ControlesFiches::Bouton(c, "BoutonValider", Traduire("FicPoidsMaChoixValider"), 0,
                                          QRect(8, hauteurListe + 14, 104, 24));
  BoutonFermer = ControlesFiches::Bouton(c, "BoutonFermer", Traduire("FicPoidsMaChoixAnnuler"), 0,
                                         QRect(8, hauteurListe + 42, 104, 24));
  BoutonValider->setEnabled(false);
  connect(BoutonValider, &QAbstractButton::clicked, this, [this] { BoutonValiderClick(); });
  connect(BoutonFermer, &QAbstractButton::clicked, this, [this] { BoutonFermerClick(); });
  SetClientSize(120, hauteurListe + 74);
}

TFichePoidsMatiereChoix::~TFichePoidsMatiereChoix() = default;

void TFichePoidsMatiereChoix::ListeChoixSurSelection() {
  const bool une = ListeChoix->NombreLignesSelectionnees() == 1;
  // Anything but exactly one selected row counts as no choice, kept as 11.
  PoidsChoisi = une ? ListeChoix->LigneSelectionnee(1) - 1 : 11;
  if (PoidsChoisi < 0 || PoidsChoisi > 10) PoidsChoisi = 11;
  BoutonValider->setEnabled(PoidsChoisi <= 10);
}

void TFichePoidsMatiereChoix::BoutonValiderClick() {
  // A double click arrives here without passing through the button, so its disabled state is not
  // enough and the choice is tested again.
  if (PoidsChoisi > 10 || !Appliquer) return;
  if (Appliquer(PoidsChoisi)) close();
}

void TFichePoidsMatiereChoix::BoutonFermerClick() { close(); }

void TFichePoidsMatiereChoix::closeEvent(QCloseEvent* e) {
  if (SurFermeture) {
    // Moved out and cleared before the call, so a second close event cannot notify the owner
    // twice.
    auto fin = std::move(SurFermeture);
    SurFermeture = nullptr;
    fin();
  }
  TXeSkinFormArrondie::closeEvent(e);
}

}  // namespace zem
