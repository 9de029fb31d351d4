/*
 * Supplies the choices needed when meetings are created: students and guardians are picked in a
 * modal list window built here, while teachers and subjects are asked for through the hooks in
 * Services. Initialiser plugs these functions into WinAffRencontre's own service table, which is
 * how the meetings' display reaches them. A cancelled or empty choice comes back as false, or as 0
 * for a subject when its hook is not set, so callers must test the result before using it.
 */
#include "features/meetings/FicChoixRessourcesRencontre.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>

#include <memory>

#include "features/meetings/WinAffRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "app/noyau/WinAffichage.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/lists/FicSaisieNumerique.h"
#include "ui/menu/WinSelec.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesChoix[] = {
    {"FicLstSelectionEleves", "Sélectionnez les élèves"},
    {"WinAffRencontreValider", "Valider"},
};

}  // namespace

// The caller gives the caption of the cancel button and decides between single and extended
// selection. Both buttons and a double-click merely set the modal result, which ends ShowModal in
// Choisir.
TFicheChoixRessourcesRencontre::TFicheChoixRessourcesRencontre(const std::string& titre,
                                                               const std::string& annuler,
                                                               bool multiple, QWidget* owner)
    : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheChoixRessourcesRencontre"));
  SetXeSkinData(Habillage(1));
  SetCaption(titre);
  QWidget* c = Client();
  Liste = new QListWidget(c);
  Liste->setObjectName(QStringLiteral("ListeChoix"));
  Liste->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection
                                   : QAbstractItemView::SingleSelection);
  BtnValider = new TXebsSkinButton(c);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnValider->SetCaption(Traduire("WinAffRencontreValider"));
  BtnAnnuler = new TXebsSkinButton(c);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  BtnAnnuler->SetCaption(annuler);
  QObject::connect(BtnValider, &QAbstractButton::clicked, this, [this] { SetModalResult(mrOk); });
  QObject::connect(BtnAnnuler, &QAbstractButton::clicked, this, [this] { SetModalResult(mrCancel); });
  QObject::connect(Liste, &QListWidget::itemDoubleClicked, this, [this] { SetModalResult(mrOk); });
  // Fixed layout with a margin of 6: the list and the right button end at 246 in a width of 252,
  // and the buttons end at 298 in a height of 304.
  Liste->setGeometry(6, 6, 240, 260);
  BtnValider->setGeometry(156, 274, 90, 24);
  BtnAnnuler->setGeometry(60, 274, 90, 24);
  SetClientSize(252, 304);
}

void TFicheChoixRessourcesRencontre::Ajouter(const std::string& texte, std::uint32_t numero,
                                             bool coche) {
  // Giving the list as parent inserts the item and hands over its ownership. This must come before
  // setSelected, which has no effect on an item outside a list.
  auto* item = new QListWidgetItem(VersQString(texte), Liste);
  // The number travels with the row, so Choisis does not depend on the text, and two rows with the
  // same name stay distinct.
  item->setData(Qt::UserRole, QVariant::fromValue(numero));
  item->setSelected(coche);
}

// Returns the numbers in the order of the rows, not in the order in which they were clicked.
std::vector<std::uint32_t> TFicheChoixRessourcesRencontre::Choisis() const {
  std::vector<std::uint32_t> v;
  for (int i = 0; i < Liste->count(); ++i)
    if (Liste->item(i)->isSelected()) v.push_back(Liste->item(i)->data(Qt::UserRole).toUInt());
  return v;
}

// Validating with nothing selected counts as a cancel, so after true Choisis holds at least one
// number.
bool TFicheChoixRessourcesRencontre::Choisir() { return ShowModal() == mrOk && !Choisis().empty(); }

namespace FicChoixRessourcesRencontre {

// Gives a place on the screen for a pop-up: a rectangle of the wanted size at the list's top left
// corner, in global coordinates. When the list is absent or hidden, it falls back to a single
// point at the centre of the main screen, or at 400, 300 if there is no screen.
QRect PresDeLaListe(std::uint8_t genreListe, QSize taille) {
  const std::shared_ptr<IAffichageListe>& l = WinAffichage::InfosListe(genreListe).Liste;
  const QWidget* liste = l ? l->RecupereListe() : nullptr;
  if (liste && liste->isVisible()) return QRect(liste->mapToGlobal(QPoint(0, 0)), taille);
  const QScreen* ecran = QGuiApplication::primaryScreen();
  return QRect(ecran ? ecran->availableGeometry().center() : QPoint(400, 300), QSize(1, 1));
}

// The first argument is not used. Evaluation stops at the first failure, so an unset hook gives
// false without a call, and an accepted but empty choice is false too.
bool ChoisirProfesseurs(const std::vector<std::uint32_t>&, std::vector<std::uint32_t>& choisis) {
  return Services.ChoisirProfesseurs &&
         Services.ChoisirProfesseurs(Traduire("WinAffRencontreProfesseurs"),
                                     Traduire("WinAffRencontreFermer"),
                                     PresDeLaListe(WinAffRencontre::GenreEleves, QSize(100, 200)),
                                     choisis) &&
         !choisis.empty();
}

bool ChoisirEleves(std::vector<std::uint32_t>& eleves) {
  TFicheChoixRessourcesRencontre f(Traduire("FicLstSelectionEleves"),
                                   Traduire("WinAffRencontreAnnuler"), true,
                                   FenetreDeRattachement());
  // Walks the students in the order of the name index. Tampon is the unit's current record, so the
  // name and number are taken for the row during the walk; returning false continues it.
  WinEleve::Unite().Parcourir(WinEleve::IndexNomPrenomDate, [&] {
    const TEleve& e = *WinEleve::Unite().Tampon();
    f.Ajouter(e.Nom.str() + " " + e.Prenom.str(), WinEleve::Unite().NumeroCourant());
    return false;
  });
  // On a cancel the caller's vector is left as it was.
  if (!f.Choisir()) return false;
  eleves = f.Choisis();
  return true;
}

std::uint32_t ChoisirMatiere() {
  const std::shared_ptr<IAffichageListe>& l =
      WinAffichage::InfosListe(WinAffRencontre::GenreRencontres).Liste;
  const QWidget* liste = l ? l->RecupereListe() : nullptr;
  // The subject list is placed over the meetings' list and given its size, or a size of 1 by 1
  // when there is none.
  return ChoisirMatiereAvec(Traduire("WinAffRencontreSelectionnerMatiere"),
                            Traduire("WinAffRencontreAnnuler"),
                            PresDeLaListe(WinAffRencontre::GenreRencontres,
                                          liste ? liste->size() : QSize(1, 1)));
}

std::uint32_t ChoisirMatiereAvec(const std::string& titre, const std::string& annuler,
                                 const QRect& pres) {
  // 0 stands for no subject when the hook is not set.
  return Services.ChoisirMatiere ? Services.ChoisirMatiere(titre, annuler, pres) : 0;
}

// The answer is a code, not a guardian's number: 1 for the first guardian, 2 for the second, 3 for
// both. The result is false, with choix untouched, when the student has no guardians' record or
// the user cancels.
bool ChoisirResponsables(std::uint32_t eleve, int& choix) {
  TFicheChoixRessourcesRencontre f(Traduire("WinAffRencontreChoisirResponsableSurCreation"),
                                   Traduire("WinAffRencontreAnnuler"), true,
                                   FenetreDeRattachement());
  if (!WinResponsablesEleve::AllerAuxResponsablesDeLEleve(eleve)) return false;
  // Copied by value, so that r keeps its contents whatever the calls below do to the unit's
  // buffer.
  const TResponsablesEleve r = *WinResponsablesEleve::Unite().Tampon();
  if (r.Responsable1 != 0) f.Ajouter(WinAffRencontre::NomResponsableRencontre(r.Responsable1), 1);
  if (r.Responsable2 != 0) f.Ajouter(WinAffRencontre::NomResponsableRencontre(r.Responsable2), 2);
  if (!f.Choisir()) return false;
  const std::vector<std::uint32_t> v = f.Choisis();
  // At most two rows exist, numbered 1 and 2: selecting both gives two entries and so 3, selecting
  // the second alone gives 2. Taking front is valid because Choisir has refused an empty
  // selection.
  choix = v.size() == 2 ? 3 : static_cast<int>(v.front());
  return true;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesChoix);
  Crochets::Declarer("FicChoixRessourcesRencontre::Services", "zem_features_meetings_ecrans",
                     Services,
                     {ZEM_CROCHET(TServices, ChoisirMatiere, "FicMenusOperations"),
                      ZEM_CROCHET(TServices, ChoisirProfesseurs, "FicMenusOperations")});
  // Empties both hooks, so whatever fills them has to run after this.
  Services = {};
  // On the students' tab the pop-up lists the teachers new meetings may be
  // made with.
  WinSelec::Services.RemplirRencontres = [](TSelection& selection) {
    for (const std::uint32_t p : WinAffRencontre::ProfesseursARencontrer())
      selection.Stock().Inserer(WinSelec::LigneRessource(WinSelec::GenreProfesseur, p));
  };
  namespace A = WinAffRencontre;
  A::Services.ChoisirMatiere = &ChoisirMatiere;
  A::Services.ChoisirProfesseurs = &ChoisirProfesseurs;
  A::Services.ChoisirEleves = &ChoisirEleves;
  A::Services.ChoisirResponsables = &ChoisirResponsables;
  // The duration is passed by reference to the number entry, and a return value of 1 alone counts
  // as accepted.
  A::Services.SaisirDuree = [](std::int32_t& duree) {
    return FicSaisieNumerique::SaisirNombre(QRect(), FicSaisieNumerique::OptionDureeRencontre,
                                            duree) == 1;
  };
}

void Finaliser() {
  Services = {};
  // Removes the pop-up's filler, so the menu no longer calls into this code after shutdown.
  WinSelec::Services.RemplirRencontres = nullptr;
}

}  // namespace FicChoixRessourcesRencontre
}  // namespace zem
