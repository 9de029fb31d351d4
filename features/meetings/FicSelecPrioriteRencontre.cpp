/*
 * Edits the teacher's and the parents' wishes of the selected meetings in a modal dialog that
 * works on a copy. ChoisirPriorite loads the caller's wishes into the frame, sizes the dialog
 * around it and writes the copy back only when the dialog is validated. Each accepted click goes
 * through Choisir, which changes the copy and has DefinirColonnesPriorite redraw the whole table.
 * That redraw also sends the resulting priority text to the caption through SurPriorite.
 * Initialiser registers the texts and hands ChoisirPriorite to the services of WinAffRencontre.
 */
#include "features/meetings/FicSelecPrioriteRencontre.h"

#include <QFont>
#include <QHeaderView>
#include <QTableWidget>

#include "model/meetings/WinRencontre.h"
#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;

// The keys must stay identical to those given to Traduire below. The level names are a separate
// table, indexed by row and shown without passing through Traduire.
const Traduction::TTexte TextesPriorite[] = {
    {"FicSelecPrioriteRencontreDesiderataProf", "Souhait du professeur"},
    {"FicSelecPrioriteRencontreDesiderataResp", "Souhait des responsables"},
    {"FicSelecPrioriteRencontreValider", "Valider"},
    {"FicSelecPrioriteRencontreAnnuler", "Annuler"},
};

// The levels as the dialog writes them.
const char* const TextesNiveaux[] = {"Facultative", "Souhaitée", "Prioritaire", "Pas de rencontre"};

}  // namespace

TFramePrioriteRencontre::TFramePrioriteRencontre(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FramePrioriteRencontre"));
  ListePriorite = new QTableWidget(4, 2, this);
  ListePriorite->setObjectName(QStringLiteral("ListePriorite"));
  ListePriorite->verticalHeader()->hide();
  ListePriorite->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListePriorite->setSelectionMode(QAbstractItemView::NoSelection);
  connect(ListePriorite, &QTableWidget::cellClicked, this,
          [this](int ligne, int colonne) { Choisir(colonne, ligne); });
}

// Takes a copy, so clicks never touch the caller's wishes. The redraw also fixes the frame's size,
// which ChoisirPriorite reads just afterwards.
void TFramePrioriteRencontre::InitialiserPrioriteRencontres(const TVoeuxPriorite& voeux) {
  Voeux = voeux;
  DefinirColonnesPriorite();
}

void TFramePrioriteRencontre::DefinirColonnesPriorite() {
  ListePriorite->setHorizontalHeaderLabels(
      {VersQString(Traduire("FicSelecPrioriteRencontreDesiderataProf")),
       VersQString(Traduire("FicSelecPrioriteRencontreDesiderataResp"))});
  QFont gras = ListePriorite->horizontalHeader()->font();
  gras.setBold(true);
  ListePriorite->horizontalHeader()->setFont(gras);
  for (int colonne = 0; colonne < 2; ++colonne) {
    const bool prof = colonne == 0;
    // Judged per column: the teacher's wishes may be mixed while the parents' all agree, so the
    // two columns can carry different marks.
    const bool multiples = prof ? Voeux.VoeuxProfesseurMultiples() : Voeux.VoeuxResponsableMultiples();
    ListePriorite->setColumnWidth(colonne, 170);
    for (int ligne = 0; ligne < 4; ++ligne) {
      const bool coche = Voeux.Contient(prof, static_cast<std::uint8_t>(ligne));
      // A full mark for the one level held, a light one in a mixed selection.
      std::string t = coche ? (multiples ? "° " : "• ") : "   ";
      t += TextesNiveaux[ligne];
      auto* item = new QTableWidgetItem(VersQString(t));
      // The colour keeps red in its lowest byte, then green, then blue. A value of 0x00C0FF would
      // thus give red 255, green 192 and blue 0.
      item->setBackground(QColor(static_cast<int>(WinRencontre::CouleurVoeu(static_cast<std::uint8_t>(ligne)) & 0xFF),
                                 static_cast<int>((WinRencontre::CouleurVoeu(static_cast<std::uint8_t>(ligne)) >> 8) & 0xFF),
                                 static_cast<int>((WinRencontre::CouleurVoeu(static_cast<std::uint8_t>(ligne)) >> 16) & 0xFF)));
      // The table owns the item and deletes the one it replaces, so redrawing at each click does
      // not pile up items.
      ListePriorite->setItem(ligne, colonne, item);
    }
  }
  // Two columns of 170 with 2 pixels on each side make 344. The height takes row 0 as the measure
  // of all four rows.
  const int largeur = 2 + 2 * 170 + 2;
  const int hauteur = ListePriorite->horizontalHeader()->height() + 4 * ListePriorite->rowHeight(0) + 4;
  ListePriorite->setGeometry(0, 0, largeur, hauteur);
  setFixedSize(largeur, hauteur);
  // Calling an empty std::function throws, hence the test: the frame can be used without a dialog
  // listening.
  if (SurPriorite) SurPriorite(Voeux.TextePriorite());
}

// A row outside 0 to 3 is ignored. Any column other than 0 counts as the parents' side.
void TFramePrioriteRencontre::Choisir(int colonne, int ligne) {
  if (ligne < 0 || ligne > 3) return;
  if (colonne == 0)
    Voeux.ChoisirVoeuProfesseur(static_cast<std::uint8_t>(ligne));
  else
    Voeux.ChoisirVoeuResponsable(static_cast<std::uint8_t>(ligne));
  DefinirColonnesPriorite();
}

TFichePrioriteRencontre::TFichePrioriteRencontre(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FichePrioriteRencontre"));
  SetXeSkinData(Habillage(1));
  QWidget* c = Client();
  FramePriorite = new TFramePrioriteRencontre(c);
  // Connected before the wishes are loaded, so the first fill already sets the caption.
  FramePriorite->SurPriorite = [this](const std::string& t) { SetCaption(t); };
  BtnValider = new TXebsSkinButton(c);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnValider->SetCaption(Traduire("FicSelecPrioriteRencontreValider"));
  BtnAnnuler = new TXebsSkinButton(c);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  BtnAnnuler->SetCaption(Traduire("FicSelecPrioriteRencontreAnnuler"));
  QObject::connect(BtnValider, &QAbstractButton::clicked, this, [this] { SetModalResult(mrYes); });
  QObject::connect(BtnAnnuler, &QAbstractButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

namespace FicSelecPrioriteRencontre {

// The caller's wishes change only when true is returned; any result other than mrYes leaves them
// as they were.
bool ChoisirPriorite(TVoeuxPriorite& voeux) {
  TFichePrioriteRencontre fiche(FenetreDeRattachement());
  fiche.FramePriorite->InitialiserPrioriteRencontres(voeux);
  const QSize f = fiche.FramePriorite->size();
  fiche.FramePriorite->move(6, 6);
  // With a frame 344 wide placed at 6, both end at 350: this button runs from 260 to 350 and the
  // cancel button from 164 to 254, 6 pixels apart. The client area is 356 wide.
  fiche.BtnValider->setGeometry(f.width() + 6 - 90, f.height() + 14, 90, 24);
  fiche.BtnAnnuler->setGeometry(f.width() + 6 - 186, f.height() + 14, 90, 24);
  fiche.SetClientSize(f.width() + 12, f.height() + 46);
  if (fiche.ShowModal() != mrYes) return false;
  voeux = fiche.FramePriorite->Voeux;
  return true;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesPriorite);
  WinAffRencontre::Services.ChoisirPriorite = &ChoisirPriorite;
}

}  // namespace FicSelecPrioriteRencontre
}  // namespace zem
