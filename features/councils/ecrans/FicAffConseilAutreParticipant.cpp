/*
 * Shows the shared participants list inside a titled panel, as the form registered for the CONS,
 * PART, LISTE entry of the tree. Entrer switches the participants model to its other-participants
 * mode and then has the list created in PanelListeParticipants; Sortir undoes both in reverse
 * order. The list form is reached through FLP::Instance(), which is tested for null at each use,
 * so sizing and layout also work while no list exists.
 */
#include "features/councils/ecrans/FicAffConseilAutreParticipant.h"

#include <algorithm>

#include "app/noyau/WinArborescenceZEM.h"
#include "model/councils/WinAffParticipantConseil.h"
#include "features/councils/ecrans/FicListeParticipantConseil.h"
#include "framework/Traduction.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

namespace AP = WinAffParticipantConseil;
namespace FLP = FicListeParticipantConseil;

const Traduction::TTexte TextesAutresParticipants[] = {
    {"FicAffConseilAutreParticipantTitre",
     "Présidents, délégués et autres participants des conseils"},
};

// Returned by reference because the constructor and the destructor both write to the pointer held
// here.
TFicheAffichageConseilAutreParticipant*& InstanceAutresParticipants() {
  static TFicheAffichageConseilAutreParticipant* f = nullptr;
  return f;
}

// The width without a list, by display size.
constexpr int LargeursAutresParticipants[7] = {400, 440, 500, 540, 565, 642, 889};

}  // namespace

namespace FicAffConseilAutreParticipant {

TFicheAffichageConseilAutreParticipant* Instance() { return InstanceAutresParticipants(); }

void Initialiser() {
  Traduction::AjouterTextes(TextesAutresParticipants);
  WinArborescenceZEM::EnregistrerFiche(
      "CONS", "PART", "LISTE",
      {"TFicheAffichageConseilAutreParticipant",
       [] { return new TFicheAffichageConseilAutreParticipant; }});
}

void Finaliser() {}

}  // namespace FicAffConseilAutreParticipant

TFicheAffichageConseilAutreParticipant::TFicheAffichageConseilAutreParticipant() {
  setObjectName(QStringLiteral("FicheAffichageConseilAutreParticipant"));
  RemplacerInstance(InstanceAutresParticipants());
  PanelFenetreParticipantsSession = new QWidget(this);
  PanelFenetreParticipantsSession->setObjectName(QStringLiteral("PanelFenetreParticipantsSession"));
  DefinirPanneauPrincipal(PanelFenetreParticipantsSession);
  PanelTitreParticipantsSession = new TXeSkinPanelTitre(PanelFenetreParticipantsSession);
  PanelTitreParticipantsSession->setObjectName(QStringLiteral("PanelTitreParticipantsSession"));
  PanelTitreParticipantsSession->SetTypeTitre(TT_Principal);
  PanelTitreParticipantsSession->SetBoutonFermer(false);
  PanelTitreParticipantsSession->SetCaption(
      Traduction::Traduire("FicAffConseilAutreParticipantTitre"));
  PanelListeParticipants = new QWidget(PanelFenetreParticipantsSession);
  PanelListeParticipants->setObjectName(QStringLiteral("PanelListeParticipants"));
}

TFicheAffichageConseilAutreParticipant::~TFicheAffichageConseilAutreParticipant() {
  // The pointer is cleared only while it still designates this form, so destroying an older one
  // leaves a newer instance registered.
  if (InstanceAutresParticipants() == this) InstanceAutresParticipants() = nullptr;
}

void TFicheAffichageConseilAutreParticipant::Entrer() {
  AP::DefinirModeAutresParticipants(true);
  FLP::CreerListeParticipants(PanelListeParticipants);
  Disposer();
}

void TFicheAffichageConseilAutreParticipant::Sortir() {
  // The list goes before the mode does, so within this display it exists only while the mode is
  // on.
  FLP::LibererListeParticipants();
  AP::DefinirModeAutresParticipants(false);
}

void TFicheAffichageConseilAutreParticipant::Actualiser(std::int32_t) {
  if (TFicheListeParticipantConseil* f = FLP::Instance())
    f->ActualiserAffichageRessourceConvoquee(true);
  PanelTitreParticipantsSession->show();
  Disposer();
}

std::int32_t TFicheAffichageConseilAutreParticipant::GetTailleNecessaire(
    const TypeTailleAffichage& taille) {
  if (TFicheListeParticipantConseil* f = FLP::Instance()) {
    // The list computes its sizes for this display size first, since the width read on the next
    // line depends on it; Disposer adds the same 20 pixels.
    f->CalculerTailleDansListeParticipants(taille);
    return f->LargeurNecessaire() + 20;
  }
  // The size index counts from 1 and is clamped before the lookup: 3 gives 500, 0 gives 400 and 9
  // gives 889.
  return LargeursAutresParticipants[std::clamp(taille.IndiceLargeur, 1, 7) - 1];
}

void TFicheAffichageConseilAutreParticipant::DefinirEmplacement(const TypeTailleAffichage& taille,
                                                                const TRectAffichage& rect) {
  // The list is sized before the base class places the form, so that Disposer ends with both the
  // new panel size and the new list width.
  if (TFicheListeParticipantConseil* f = FLP::Instance())
    f->CalculerTailleDansListeParticipants(taille);
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  Disposer();
}

void TFicheAffichageConseilAutreParticipant::Disposer() {
  const int largeur = PanelFenetreParticipantsSession->width();
  const int hauteur = PanelFenetreParticipantsSession->height();
  PanelTitreParticipantsSession->setGeometry(0, 6, largeur, 22);
  // The title ends at 28 and the list starts at 33. In a panel less than 33 high the height
  // becomes 0, not negative.
  PanelListeParticipants->setGeometry(0, 33, largeur, std::max(0, hauteur - 33));
  if (TFicheListeParticipantConseil* f = FLP::Instance())
    f->ListeParticipants->setGeometry(0, 0, std::min(largeur, f->LargeurNecessaire() + 20),
                                      std::max(0, hauteur - 33));
}

}  // namespace zem
