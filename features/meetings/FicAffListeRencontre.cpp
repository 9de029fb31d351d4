/*
 * Lists the meetings of the selected teachers, or of the parents of the selected students, and
 * passes the rows picked there to the shared selection summary. TFicheAffRencontres does the work
 * common to two displays, told apart by Souhaits(), and a derived class such as
 * TFicheAffichageListeRencontre supplies the columns. Entrer raises the shared activity flags and
 * calls Actualiser, which rebuilds columns, rows, title and selection or shows a message instead;
 * Sortir lowers the flags and drops the rows. The publication_ flag separates selection changes
 * made by the code from those of the user.
 */
#include "features/meetings/FicAffListeRencontre.h"

#include <QEvent>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "features/meetings/FicListeRencontre.h"
#include "features/meetings/WinAffRencontre.h"
#include "features/meetings/WinAffSessionRencontre.h"
#include "features/meetings/WinRbRct.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinProfesseur.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/groups/FicAffOngletResponsableRencontre.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

namespace ARe = WinAffRencontre;
namespace FLR = FicListeRencontre;
using Traduction::Traduire;

const Traduction::TTexte TextesAffListe[] = {
    {"FicAffListeRencontreCreerNouvRencontre", "Créer de nouvelles rencontres"},
    {"FicAffListeRencontreHeure", "Heure"},
    {"FicAffListeRencontreDuree", "Durée"},
    {"FicAffListeRencontreEtat", "État"},
    {"FicAffListeRencontrePriorite", "Prio."},
    {"FicAffListeRencontreProfesseur", "Professeur"},
    {"FicAffListeRencontreDesiderataProf", "Souhait du professeur"},
    {"FicAffListeRencontreEleve", "Élève"},
    {"FicAffListeRencontreResponsables", "Responsables"},
    {"FicAffListeRencontreDesiderataResp", "Souhait des responsables"},
    {"FicAffListeRencontreMatiere", "Matière"},
    {"FicAffListeRencontreSalle", "Salle"},
    {"FicAffListeRencontreHintPriorite", "Priorité de la rencontre"},
    {"FicAffListeRencontreEtDe", "et de"},
    {"FicAffRencontreProfesseurSansSelecListe",
     "Sélectionnez les professeurs dont vous voulez voir les rencontres."},
    {"FicAffOngletResponsableDesideratasRencontreSansSelec1",
     "Un élève de la liste n'a aucun responsable."},
    {"FicAffOngletResponsableDesideratasRencontreSansSelec2",
     "Saisissez ses responsables depuis la fiche de l'élève."},
    {"FicAffOngletResponsableListeRencontreSansSelec3",
     "Sélectionnez les élèves dont vous voulez voir les rencontres des parents."},
    {"WinConstProfesseursMin", "professeurs"},
    {"WinConstResponsablesMin", "responsables"},
};

// Returns a reference to the pointer, so that the constructor and destructor of the display can
// change it and Finaliser can read it.
TFicheAffichageListeRencontre*& InstanceListe() {
  static TFicheAffichageListeRencontre* f = nullptr;
  return f;
}

// A copy of the selection, whose values count from 1, so later changes to the list do not disturb
// a caller's loop.
std::vector<std::uint32_t> Selectionnes(std::uint8_t genre) {
  std::vector<std::uint32_t> v;
  const TListeNumeros& s = WinAffichage::InfosListe(genre).Selection;
  for (std::uint32_t i = 1; i <= s.Nombre; ++i) v.push_back(s.Valeur(i));
  return v;
}

// The parents of a student on a side (1, 2, 3 both; none without them).
std::vector<std::uint32_t> ParentsSuivis(std::uint32_t eleve, int choix) {
  // Choice 1 leaves out guardian 2, choice 2 leaves out guardian 1, and 3 keeps both. A student
  // with guardian 12 and no second one gives {12} for 1 or 3 and nothing for 2.
  std::vector<std::uint32_t> v;
  TGardePosition garde(WinResponsablesEleve::Unite());
  // The buffer may be read only once the table stands on this student's record, so a failed move
  // returns early. The guard above covers the move.
  if (!WinResponsablesEleve::AllerAuxResponsablesDeLEleve(eleve)) return v;
  const TResponsablesEleve& r = *WinResponsablesEleve::Unite().Tampon();
  if (r.Responsable1 != 0 && choix != 2) v.push_back(r.Responsable1);
  if (r.Responsable2 != 0 && choix != 1) v.push_back(r.Responsable2);
  return v;
}

}  // namespace

namespace FicAffListeRencontre {

// An empty result means that the list can be shown. The first reason found wins: no current
// session, then nobody selected, then a student without guardians. The caller passes the key of
// the teachers' message, so each display can word its own.
std::string MessageSansRencontres(bool vueProfesseurs, const char* cleSansProfesseur) {
  if (WinAffSessionRencontre::AucuneSessionRencontreCourante())
    return WinAffSessionRencontre::TexteAucuneSessionRencontre();
  if (vueProfesseurs)
    return Selectionnes(ARe::GenreProfesseurs).empty() ? Traduire(cleSansProfesseur) : std::string();
  const std::vector<std::uint32_t> eleves = Selectionnes(ARe::GenreEleves);
  // One student without any guardian is enough to replace the whole list by the message, even if
  // the others selected have some.
  if (eleves.empty()) return Traduire("FicAffOngletResponsableListeRencontreSansSelec3");
  // A student without guardian 2 on the second guardian's tab has guardians:
  // his list is empty, not in error.
  for (const std::uint32_t e : eleves)
    if (ParentsSuivis(e, 3).empty())
      return Traduire("FicAffOngletResponsableDesideratasRencontreSansSelec1") + "\n" +
             Traduire("FicAffOngletResponsableDesideratasRencontreSansSelec2");
  return {};
}

void Initialiser() {
  Traduction::AjouterTextes(TextesAffListe);
  // The teachers' view opens the list directly; the parents' view below goes through the guardian
  // tabs, which get their list from the CreerListeRencontre service.
  WinArborescenceZEM::EnregistrerFiche(
      "RENC", "PROF", "COURS",
      {"TFicheAffichageListeRencontre", [] { return new TFicheAffichageListeRencontre; }});
  // Parents et élèves: the guardian tabs host the list of the parents'
  // meetings.
  WinArborescenceZEM::EnregistrerFiche(
      "RENC", "PARELE", "COURS",
      {"TFicheAffichageOngletListeRencontreResponsable", [] {
         return new TFicheAffichageOngletResponsable(TGenreOngletResponsable::ListeRencontre);
       }});
  // Each call makes a new display, marked as hosted before it is handed over, because Entrer tells
  // the rows' logic whether the list sits in the tabs.
  FicAffOngletResponsableRencontre::Services.CreerListeRencontre = [] {
    auto* f = new TFicheAffichageListeRencontre;
    f->HebergerDansOngletsResponsables();
    return static_cast<TFormAffichageZEM*>(f);
  };
}

void Finaliser() {
  // The service is emptied before the display is deleted, so the tabs can no longer ask for a new
  // one. With no display left, the delete has a null pointer and does nothing.
  FicAffOngletResponsableRencontre::Services.CreerListeRencontre = {};
  delete InstanceListe();
}

}  // namespace FicAffListeRencontre

// ---- What both displays share -------------------------------------------------

TFicheAffRencontres::TFicheAffRencontres() {
  // The widgets are made once here, without columns: these depend on the view, and Actualiser sets
  // them through DefinirColonnes.
  PanelAffichage = new QWidget(this);
  PanelAffichage->setObjectName(QStringLiteral("PanelAffichageListeRencontre"));
  DefinirPanneauPrincipal(PanelAffichage);
  // Lent to a guardian's tab, the panel is sized by that tab's layout, which
  // never resizes this form: its own resizing lays it out.
  PanelAffichage->installEventFilter(this);
  PanelTitre = new TXeSkinPanelTitre(PanelAffichage);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->SetTypeTitre(TT_Principal);
  PanelTitre->SetBoutonFermer(false);
  LabelMessage = new QLabel(PanelAffichage);
  LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
  LabelMessage->setWordWrap(true);
  LabelMessage->setAlignment(Qt::AlignCenter);
  ListeRencontres = new TXeSkinListe(PanelAffichage);
  ListeRencontres->setObjectName(QStringLiteral("ListeRencontres"));
  ListeRencontres->SetXeSkinData(Habillage(1));
  TFicheListeRencontre::PreparerListeRencontres(*ListeRencontres);
  ListeRencontres->SurSelection = [this](TZemCustomList&) { SelectionChangee(); };
  // Consultation is tested first, so no deletion is even requested of the list in that mode. The
  // deletion then acts on the selected meetings.
  ListeRencontres->SurSuppression = [this](TZemCustomList&) {
    if (!WinFichier::EnConsultation() && TFicheListeRencontre::SuppressionDemandeeRencontres(*ListeRencontres))
      ARe::SupprimerRencontresSelectionnees();
  };
  // The first sort column is remembered, cut to 30 characters, and a full refresh applies it. The
  // longest column name here, ColPrioriteRencontre, has 20 and passes whole. An empty name keeps
  // the former sort.
  ListeRencontres->SurTrierColonnes = [this](TXeSkinListe& l, int) {
    std::string c = l.GetColonneTri(1);
    if (c.size() > 30) c.resize(30);
    if (!c.empty()) ColonneTri() = c;
    Actualiser(1);
  };
  ListeRencontres->SurAccederHint = &FLR::BulleDeLaCellule;
  // The dragged meetings are told by their first student and his parents.
  ListeRencontres->SurAccederInfoFantome = [](TZemCustomList&, int, int) {
    return ARe::InfoFantomeRencontres();
  };
  BtnAjouterRencontre = new TXebsSkinButton(PanelAffichage);
  BtnAjouterRencontre->setObjectName(QStringLiteral("BtnAjouterRencontre"));
  connect(BtnAjouterRencontre, &QAbstractButton::clicked, this, [] {
    if (!WinFichier::EnConsultation()) ARe::CreerNouvellesRencontres();
  });
}

// Anything but the teachers' list counts as the parents' view. The answer is read afresh at each
// call, so it can change between two refreshes.
bool TFicheAffRencontres::VueProfesseurs() {
  return WinAffichage::GenreListeCourante() == ARe::GenreProfesseurs;
}

// Being a reference, it lets the sort handler's assignment change the remembered column itself,
// picked by display and by view.
std::string& TFicheAffRencontres::ColonneTri() {
  // Kept with the rows' logic, where the prints of these lists read it.
  return ARe::ColonneTriListe(Souhaits(), VueProfesseurs());
}

void TFicheAffRencontres::Entrer() {
  // The shared flags are set before Actualiser, so that whatever it calls already finds this
  // display active and knows whether it is in the tabs.
  ARe::ListeDansOngletsResponsables = dansOnglets_;
  (Souhaits() ? ARe::AffichageDesideratasActif : ARe::AffichageListeRencontreActif) = true;
  (Souhaits() ? WinAffichage::EtatAffichages.DesideratasRencontre
              : WinAffichage::EtatAffichages.ListeRencontres) = true;
  Actualiser(0);
}

void TFicheAffRencontres::Sortir() {
  (Souhaits() ? ARe::AffichageDesideratasActif : ARe::AffichageListeRencontreActif) = false;
  (Souhaits() ? WinAffichage::EtatAffichages.DesideratasRencontre
              : WinAffichage::EtatAffichages.ListeRencontres) = false;
  // The rows live in the shared logic, not in this form, so leaving has to drop them explicitly.
  // The next Entrer fills them again.
  ARe::DetruireListeRencontres();
  // A display outside the tabs leaves this flag alone on its way out.
  if (dansOnglets_) ARe::ListeDansOngletsResponsables = false;
}

// The mode is ignored: entering (0) and sorting (1) both rebuild everything.
void TFicheAffRencontres::Actualiser(std::int32_t) {
  const bool profs = VueProfesseurs();
  // Comes first because the view may have changed since the last refresh, and the sort column set
  // further down must name an existing column.
  DefinirColonnes();
  const std::string message = FicAffListeRencontre::MessageSansRencontres(profs, CleSansProfesseur());
  // The message and the list exclude each other. With a message, the rows, the summary and the
  // title are left untouched.
  const bool vide = !message.empty();
  LabelMessage->setText(VersQString(message));
  LabelMessage->setVisible(vide);
  PanelTitre->setVisible(!vide);
  ListeRencontres->setVisible(!vide);
  BtnAjouterRencontre->setVisible(!vide);
  BtnAjouterRencontre->setEnabled(!WinFichier::EnConsultation());
  if (!vide) {
    // The order matters: the rows are filled, then sorted, and only then does the list learn their
    // number and draw from them.
    ARe::RemplirListeRencontres();
    ARe::TrierListeRencontres(ColonneTri());
    ListeRencontres->SetColonneTri(1, ColonneTri());
    // While the flag is up, SelectionChangee returns at once. Without it, resetting the rows could
    // publish an empty or partial selection over the summary about to be restored.
    publication_ = true;
    ListeRencontres->InitialiserLignes(static_cast<int>(ARe::NombreLignesRencontres()), 0);
    // The summary keeps only the meetings shown here.
    TResumeSelectionRencontres& resume = WinRbRct::ResumeSelectionRencontres();
    // Loops over a copy, because removing a meeting changes the summary's own vector. A negative
    // rank marks a meeting that has no row here.
    for (const std::uint32_t n : std::vector<std::uint32_t>(resume.Rencontres))
      if (ARe::RangDeLaRencontre(n) < 0) WinRbRct::RetirerRencontreDuResume(n, resume);
    // Done after the removal, so that the rows selected match what is left in the summary.
    FLR::SelectionnerRencontresDuResume(*ListeRencontres);
    publication_ = false;
    const std::vector<std::uint32_t> gens = profs ? Selectionnes(ARe::GenreProfesseurs)
                                                  : Selectionnes(ARe::GenreEleves);
    std::string titre;
    // A single person is named in the title; otherwise the number and a plural word stand in.
    // Three teachers selected give the count 3 with "professeurs".
    if (profs && gens.size() == 1) {
      titre = TitreAvecRessource(WinProfesseur::LibelleProfesseur(gens.front(), 2), 1, "");
    } else if (!profs && gens.size() == 1) {
      std::string noms;
      // Follows the guardian side shown, unlike the message test, which looks at both. Guardians A
      // and B give "A et de B", and one alone gives just the name.
      for (const std::uint32_t p : ParentsSuivis(gens.front(), ARe::CoteResponsablesSuivi())) {
        if (!noms.empty()) noms += " " + Traduire("FicAffListeRencontreEtDe") + " ";
        noms += ARe::NomResponsableRencontre(p);
      }
      titre = TitreAvecRessource(noms, 1, "");
    } else {
      titre = TitreAvecRessource(" ", static_cast<std::int32_t>(gens.size()),
                                 Traduire(profs ? "WinConstProfesseursMin" : "WinConstResponsablesMin"));
    }
    PanelTitre->SetCaption(titre);
  }
  WinAffichage::EtatAffichages.RencontresDansListe = ARe::NombreLignesRencontres() > 0;
  // Last, since the width of the list depends on the columns defined above.
  Disposer();
}

void TFicheAffRencontres::SelectionChangee() {
  // Stops the loop in both directions: during a refresh, and when the propagation below causes
  // another selection event.
  if (publication_) return;
  publication_ = true;
  const std::vector<std::uint32_t> v = FLR::RencontresDesLignesSelectionnees(*ListeRencontres);
  // The summary is what Actualiser later restores the rows from, so a selection not passed on here
  // would be lost at the next refresh.
  ARe::PropagerSelectionRencontres(v, &WinRbRct::ResumeSelectionRencontres());
  (Souhaits() ? WinAffichage::EtatAffichages.SelectionDesiderata
              : WinAffichage::EtatAffichages.SelectionListeRencontres) = !v.empty();
  ListeRencontres->Invalider();
  publication_ = false;
}

void TFicheAffRencontres::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  Disposer();
}

bool TFicheAffRencontres::eventFilter(QObject* objet, QEvent* e) {
  // Resizing the lent panel lays it out again, but the event is still handed to the base class and
  // not swallowed.
  if (objet == PanelAffichage && e->type() == QEvent::Resize) Disposer();
  return TFormAffichageZEM::eventFilter(objet, e);
}

void TFicheAffRencontres::Disposer() {
  QWidget* p = PanelAffichage;
  const int largeur = p->width(), hauteur = p->height();
  // Each column counts its width plus 1. The list and title take no more than that sum plus 20,
  // and less when the panel is narrower.
  int besoin = 2;
  for (int i = 1; i <= ListeRencontres->NombreColonnes(); ++i)
    besoin += ListeRencontres->GetLargeurColonne(i) + 1;
  const int l = std::min(largeur, besoin + 20);
  PanelTitre->setGeometry(0, 0, l, 22);
  // In a panel 600 high the list runs from 28 to 563 and the button from 570 to 595. The bounds at
  // 0 avoid negative sizes in a small panel.
  ListeRencontres->setGeometry(0, 28, l, std::max(0, hauteur - 28 - 37));
  BtnAjouterRencontre->setGeometry(0, std::max(0, hauteur - 30), 220, 25);
  LabelMessage->setGeometry(10, 10, std::max(0, largeur - 20), std::max(0, hauteur - 20));
}

// ---- The meetings of the selected teachers or parents ----------------------------

TFicheAffichageListeRencontre::TFicheAffichageListeRencontre() {
  setObjectName(QStringLiteral("FicheAffichageListeRencontre"));
  RemplacerInstance(InstanceListe());
  BtnAjouterRencontre->SetCaption(Traduire("FicAffListeRencontreCreerNouvRencontre"));
}

TFicheAffichageListeRencontre::~TFicheAffichageListeRencontre() {
  // The pointer may already name a later display, which the end of an older one must not erase.
  if (InstanceListe() == this) InstanceListe() = nullptr;
}

void TFicheAffichageListeRencontre::DefinirColonnes() {
  const bool profs = VueProfesseurs();
  // The columns are rebuilt from nothing at each refresh; without this they would pile up.
  ListeRencontres->SupprimerColonnes();
  TZemOptions zem = ListeRencontres->GetZemOptions();
  // The subject is changed in the teachers' view only.
  if (profs && !WinFichier::EnConsultation())
    zem.Inclure(AvecModification);
  else
    zem.Exclure(AvecModification);
  ListeRencontres->SetZemOptions(zem);
  struct C {
    const char* nom;
    int largeur;
    const char* titre;
    const char* bulle;
  };
  // The names tell FicListeRencontre what a cell shows and also serve as the remembered sort key,
  // so a renamed column must be followed in both. The two wish columns have no title, just a hint.
  const C colonnes[] = {
      {"ColDebutRencontre", 72, "FicAffListeRencontreHeure", nullptr},
      {"ColDureeRencontre", 43, "FicAffListeRencontreDuree", nullptr},
      {"ColEtatRencontre", 35, "FicAffListeRencontreEtat", nullptr},
      {"ColPrioriteRencontre", 35, "FicAffListeRencontrePriorite", "FicAffListeRencontreHintPriorite"},
      {"ColNomProfesseur", 140, "FicAffListeRencontreProfesseur", nullptr},
      {"ColVoeuProfesseur", 35, nullptr, "FicAffListeRencontreDesiderataProf"},
      {"ColNomEleve", 140, "FicAffListeRencontreEleve", nullptr},
      {"ColResponsable", 160, "FicAffListeRencontreResponsables", nullptr},
      {"ColVoeuEleve", 35, nullptr, "FicAffListeRencontreDesiderataResp"},
      {"ColMatiereRencontre", 110, "FicAffListeRencontreMatiere", nullptr},
      {"ColSalleRencontre", 60, "FicAffListeRencontreSalle", nullptr},
  };
  for (const C& c : colonnes) {
    const std::string nom = c.nom;
    // The parents' view thus has 10 columns instead of 11.
    if (nom == "ColMatiereRencontre" && !profs) continue;
    // Stays empty for columns other than duration and subject, which then have no edition handler.
    TProcEditionColonne edition;
    if (nom == "ColDureeRencontre") edition = FLR::EditionDuree();
    if (nom == "ColMatiereRencontre") edition = FLR::EditionMatiere();
    FLR::AjouterColonneRencontre(*ListeRencontres, nom, c.largeur,
                                 c.titre ? Traduire(c.titre) : std::string(), edition,
                                 c.bulle ? Traduire(c.bulle) : std::string());
  }
}

std::int32_t TFicheAffichageListeRencontre::GetTailleNecessaire(const TypeTailleAffichage&) {
  // The table's widths, 1 more per column, the 2 to start with and the 20 of Disposer come to 898
  // for teachers and 787 for parents, without the subject. A wider or added column calls for a
  // larger figure here.
  return VueProfesseurs() ? 900 : 800;
}

}  // namespace zem
