/*
 * Prints the meetings grouped by teacher or by student, the genre given at construction deciding
 * which. The form keeps one saved option, whether each element starts its own page, and shares its
 * drawing and default settings with the plain meetings list. Building the lines goes through the
 * meetings list that is also on display, so that list is refilled, sorted and refreshed once the
 * print's lines are ready.
 */
#include "print/meetings-absences/FicImpListeRencontreParentsProfesseur.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include <any>
#include <memory>

#include "app/noyau/WinApplicationZem.h"
#include "features/meetings/WinAffRencontre.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/meetings/WinSessionRencontre.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/FicImpListeRencontre.h"
#include "print/meetings-absences/WinImpListeRencontre.h"
#include "print/meetings-absences/WinImpRencontreListeProfesseur.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

namespace {

namespace ARe = WinAffRencontre;

using WinImpListeRencontre::ElevesDeLaListe;

// The current session is looked up at each call, so the answer follows a change of session while
// the form is open.
std::vector<std::uint32_t> ProfesseursDeLaListe(bool selection) {
  return WinImpRencontreListeProfesseur::ProfesseursAImprimer(selection, false,
                                                              WinSessionRencontre::SessionRencontreCourante());
}

}  // namespace

namespace FicImpListeRencontreParentsProfesseur {

void Initialiser() {
  // The same form class is registered twice, under "PROF" and "PARELE". Each factory captures its
  // genre by value, which matters because the loop variable is gone by the time a form is created.
  for (const std::uint8_t genre : {ARe::GenreProfesseurs, ARe::GenreEleves})
    WinImpression::EnregistrerFormulaire(
        WinImpression::ClasseFiche<TFicheImpListeRencontreParentsProfesseur>(
            "TFicheImpListeRencontreParentsProfesseur",
            [](TFicheImpListeRencontreParentsProfesseur& f) { f.ExecuterEtLancer(); },
            [genre](const std::any&) { return std::make_unique<TFicheImpListeRencontreParentsProfesseur>(genre); }),
        "RENC", genre == ARe::GenreProfesseurs ? "PROF" : "PARELE", "COURS");
}

}  // namespace FicImpListeRencontreParentsProfesseur

TFicheImpListeRencontreParentsProfesseur::TFicheImpListeRencontreParentsProfesseur(std::uint8_t genre,
                                                                                   QWidget* parent)
    : TXeSkinFormImpression(parent), genre_(genre) {
  namespace W = WinImpListeRencontre;
  using Traduction::Traduire;
  // Set before Regler, so that the default settings are already available to whatever Regler
  // triggers.
  Imprimante->OnInitialiserLesParametres = [this] { FicImpListeRencontre::ParametresParDefaut(*Imprimante); };
  Regler("FicheImpListeRencontreParentsProfesseur", "FicImpListeRencontreImpressionListe", 553, 441,
         W::NumeroImpressionParentsProfesseur, true);
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  const bool professeurs = genre_ == ARe::GenreProfesseurs;
  // This counts the whole list, not the selection: an empty list blocks the print, while an empty
  // selection does not set the message.
  const std::size_t dansLaListe = professeurs ? ProfesseursDeLaListe(false).size() : ElevesDeLaListe().size();
  if (dansLaListe == 0) MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  // Noted before the options are read, so that the end of the constructor can tell whether a
  // settings record has appeared in the meantime.
  const bool enregistre = ParametresImpression::Lire(W::NumeroImpressionParentsProfesseur).has_value();
  // The options are a single byte, in the same order as EnregistrerOptions writes them; any value
  // but 0 ticks the box.
  unElementParPage_ = Imprimante->LireOptions({1})[0] != 0;
  Imprimante->DefinirNombreSelection(static_cast<std::uint32_t>(ARe::RessourcesChoisies(genre_).size()), true);
  Imprimante->DefinirNombreExtraction(static_cast<std::uint32_t>(dansLaListe), true);
  Imprimante->AutoriserTout(false);
  GroupBoxOption = new QGroupBox(this);
  GroupBoxOption->setObjectName(QStringLiteral("GroupBoxOption"));
  GroupBoxOption->setTitle(VersQString(" " + Traduire("FicImpListeRencontreOption") + " "));
  auto* disposition = new QVBoxLayout(GroupBoxOption);
  CheckBoxUnElementParPage = new QCheckBox(GroupBoxOption);
  CheckBoxUnElementParPage->setObjectName(QStringLiteral("CheckBoxUnElementParPage"));
  CheckBoxUnElementParPage->setText(VersQString(
      Traduire(professeurs ? "FicImpListeRencontreUnProfesseurParPage" : "FicImpListeRencontreUnEleveParPage")));
  CheckBoxUnElementParPage->setChecked(unElementParPage_);
  disposition->addWidget(CheckBoxUnElementParPage);
  // Qt emits clicked for the user's action and not for setChecked, so restoring the saved state
  // does not trigger a save.
  connect(CheckBoxUnElementParPage, &QCheckBox::clicked, this, [this] { CheckBoxUnElementParPageClick(); });
  Imprimante->AjouterGroupeOptions(GroupBoxOption);
  // Must be cleared before the save below, since EnregistrerOptions returns at once while it is
  // true.
  chargement_ = false;
  // Saves the option only when there was no record at the earlier check and there is one now; an
  // existing record is left as it was.
  if (!enregistre && ParametresImpression::Lire(W::NumeroImpressionParentsProfesseur)) EnregistrerOptions();
  Construire = [this](TQRVCLReport& report) { return PreparerLignes(report); };
  AvantFermeture = [this] { EnregistrerOptions(); };
}

TFicheImpListeRencontreParentsProfesseur::~TFicheImpListeRencontreParentsProfesseur() = default;

void TFicheImpListeRencontreParentsProfesseur::EnregistrerOptions() {
  // Keeps a half-built form from overwriting the saved option.
  if (chargement_) return;
  Imprimante->EnregistrerOptions({static_cast<std::uint8_t>(unElementParPage_ ? 1 : 0)});
}

void TFicheImpListeRencontreParentsProfesseur::CheckBoxUnElementParPageClick() {
  unElementParPage_ = CheckBoxUnElementParPage->isChecked();
  EnregistrerOptions();
}

// Choice 2 means the selection and any other choice the whole list. For teachers the flag is
// passed on to ProfesseursDeLaListe; for students the two sources are picked here.
std::vector<std::uint32_t> TFicheImpListeRencontreParentsProfesseur::Elements() const {
  const bool selection = Imprimante->Choix() == 2;
  if (genre_ == ARe::GenreProfesseurs) return ProfesseursDeLaListe(selection);
  return selection ? ARe::RessourcesChoisies(genre_) : ElevesDeLaListe();
}

// Follows the same order as the plain list: set up, measure, create the lines, fill them. It also
// changes the meetings list on display, which has to be restored before returning.
int TFicheImpListeRencontreParentsProfesseur::PreparerLignes(TQRVCLReport& report) {
  namespace W = WinImpListeRencontre;
  auto impression = std::make_shared<FicImpListeRencontre::TImpression>();
  FicImpListeRencontre::PreparerReport(report, impression, false);
  report.CalculerLignesParPage();
  impression->Lignes = TLignesImpListeRencontre(static_cast<int>(report.LignesParPage));
  const bool professeurs = genre_ == ARe::GenreProfesseurs;
  // The elements are taken before the filling starts, so they do not depend on what it does to the
  // displayed list.
  const std::vector<std::uint32_t> elements = Elements();
  Patience::ExecuterEnPatientant(Traduction::Traduire("FicEtatTraitementEnCours"), [&] {
    // The sort column is the one of the genre being printed, which may differ from the genre on
    // display.
    const std::string& tri = ARe::ColonneTriListe(false, professeurs);
    if (professeurs)
      W::RemplirProfesseurs(impression->Lignes, elements, unElementParPage_, tri);
    else
      W::RemplirEleves(impression->Lignes, elements, unElementParPage_, tri);
  });
  // The meetings list shows its own rows again.
  ARe::RemplirListeRencontres();
  // The sort here follows the genre on display, not genre_: when students are printed while
  // teachers are shown, the list goes back to the teachers' sort column. It comes after the refill
  // because it orders the rows just loaded.
  ARe::TrierListeRencontres(ARe::ColonneTriListe(false, WinAffichage::GenreListeCourante() == ARe::GenreProfesseurs));
  // The refresh is skipped when there is no application instance.
  if (TApplicationZem* a = TApplicationZem::Instance()) a->ActualiserAffichageCourant(1);
  // The count comes from the print's own lines, which refilling the displayed list does not touch.
  return static_cast<int>(impression->Lignes.Nombre());
}

}  // namespace zem
