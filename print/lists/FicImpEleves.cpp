/*
 * Lays out the students of the chosen classes or groups as a flat list of tagged lines, then draws
 * those lines through callbacks. The form turns its choice into entries with Entrees, and
 * ConstruireLignes, helped by TTables, turns the entries into lines in a store shared with the
 * report. The report then asks for one line at a time: OnLire makes it current and the column
 * callbacks draw it, going by its tag. The page length must be known before the lines are built,
 * since page breaks are worked out from the line count. Options travel as two bytes between the
 * check boxes and the saved record.
 */
#include "print/lists/FicImpEleves.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "framework/ApplicationCorvane.h"
#include "framework/DateHeure.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/framework/WinPrUtl.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/ChaineQt.h"
#include "ui/groups/WinAffEleve.h"

namespace zem {

// Named, not anonymous: the unit is compiled with its neighbours in one batch.
namespace ImpressionEleves {

using Traduction::Traduire;
using TLigne = TLigneImpEleves;
using TLignes = TLignesImpression<TLigne>;

const Traduction::TTexte TextesImpEleves[] = {
    {"FicImpElevesBarTitreFenetre", "Impression des élèves"},
    {"FicImpElevesListeDesEleves", "Liste des élèves"},
    {"FicImpElevesListeDesElevesParClasse", "Liste des élèves par classe"},
    {"FicImpElevesListeDesElevesparGroupe", "Liste des élèves par groupe"},
    {"FicImpElevesOptions", "Options"},
    {"FicImpElevesUnTableauParClasse", "Un tableau par classe"},
    {"FicImpElevesUnTableauParGroupe", "Un tableau par groupe"},
    {"FicImpElevesUnTableauParPage", "Un tableau par page"},
    {"FicImpElevesSuite", "suite"},
    {"FicImpElevesNombreDEleves", "Nombre d'élèves"},
    {"FicImpElevesNom", "Élève"},
    {"FicImpElevesDateNaissance", "Né(e) le"},
    {"FicImpElevesClasse", "Classe"},
    {"FicImpElevesOption1", "Option 1"},
    {"FicImpElevesOption2", "Option 2"},
    {"FicImpElevesOption3", "Option 3"},
    {"FicAffPartiesElevesDuGroupe", "Élèves du groupe"},
    {"FicAffPartiesElevesDeLaClasse", "Élèves de la classe"},
    {"FicAffPartiesElevesDeLaPartie", "Élèves de la partie"},
};

// Without a saved record the option of a page a table keeps what it was
// since the program started.
bool TableauParPageEnMemoire = false;

using VclQrBande::Argent;

// A group or class number not found in its table gives an empty name, and the title is then
// printed without it. Genres other than 1 and 2 are handled as parts.
std::string NomEntree(const FicImpEleves::TEntree& e) {
  if (e.Genre == 1) {
    const TGroupe* g = WinGroupe::Unite().Vue().Si(e.Numero);
    return g ? g->Nom.str() : std::string();
  }
  if (e.Genre == 2) {
    const TClasse* c = WinClasse::Unite().Vue().Si(e.Numero);
    return c ? c->Nom.str() : std::string();
  }
  return WinPartieDeClasse::LibellePartieDeClasse(e.Numero, 2);
}

const char* CleEntree(std::uint8_t genre) {
  return genre == 1 ? "FicAffPartiesElevesDuGroupe"
         : genre == 2 ? "FicAffPartiesElevesDeLaClasse"
                      : "FicAffPartiesElevesDeLaPartie";
}

// Writes tables one after another into the store it is given, and keeps between its methods what
// the titles need. It holds references to the store and the options, so both must outlive it.
class TTables {
 public:
  TTables(TLignes& lignes, const FicImpEleves::TOptions& o)
      : lignes_(lignes), L_(lignes.LignesParPage()), options_(o), titres_(FicImpEleves::TitresColonnes()),
        maintenant_(Now()) {}

  // A table of these students: with its title naming the entry, or the
  // count of students alone.
  void Table(const std::vector<std::uint32_t>& eleves, const FicImpEleves::TEntree* entree) {
    // These three members are set before Titres, which reads them. The pointers are borrowed from
    // the caller, so its vector and entry must stay in place until Table returns.
    suite_ = false;
    eleves_ = &eleves;
    entree_ = entree;
    Titres();
    for (const std::uint32_t e : eleves) {
      // Lines are already written for this table, so a count that is a multiple of the page length
      // means the page is full and this student would open the next one. With n = 1 the page is
      // not completed early, as at least one line is left in the other cases.
      if (PlaceSurLaPage(1)) {
        suite_ = true;
        // The titles again; the table's name only when a table is one entry's.
        if (!options_.UnTableauParClasse) entree_ = nullptr;
        Titres();
      }
      TLigne& l = lignes_.Ajouter();
      l.GenreLigne = "ListeEleve";
      // The texts follow the order of TitresColonnes and Largeurs: a text, its title and its width
      // are matched by index alone.
      l.Textes = {WinAffEleve::NomPrenomUsuel(e),
                  WinAffEleve::TexteColonne(e, WinAffEleve::ColNaissance, maintenant_),
                  WinAffEleve::ClasseEleve(e),
                  WinAffEleve::OptionEleve(e, 1),
                  WinAffEleve::OptionEleve(e, 2),
                  WinAffEleve::OptionEleve(e, 3)};
      for (std::string& t : l.Textes) t = LignesImpression::Coupe(t, 100);
    }
  }

  // True at the top of a page; when fewer than n lines are left on it, the
  // page completed and true.
  bool PlaceSurLaPage(std::uint32_t n) {
    // With 40 lines a page and 77 written, m is 37 and 3 lines are left: asking for 4 completes
    // the page. With 76 written, exactly 4 are left and the table stays on this page.
    const std::uint32_t m = lignes_.Nombre() % L_;
    if (m == 0) return true;
    if (L_ - m < n) {
      lignes_.CompleterPage();
      return true;
    }
    return false;
  }

 private:
  // Writes a title line, a blank and the column titles. The title is the entry's name with the
  // student count on the first page, or with the continued mark on later ones. Without an entry
  // the first page shows the count alone, and later pages have no title line, so the head takes
  // two lines there instead of three.
  void Titres() {
    if (entree_) {
      std::string t = Traduire(CleEntree(entree_->Genre)) + " " + NomEntree(*entree_);
      t += suite_ ? " - " + Traduire("FicImpElevesSuite") : " (" + std::to_string(eleves_->size()) + ") ";
      TLigne& l = lignes_.Ajouter();
      l.GenreLigne = "TitreClasse";
      // Only the first text is filled, because the drawing spreads a title over all six columns.
      l.Textes[0] = LignesImpression::Coupe(t, 100);
    } else if (!suite_) {
      TLigne& l = lignes_.Ajouter();
      l.GenreLigne = "TitreClasse";
      l.Textes[0] = Traduire("FicImpElevesNombreDEleves") + " : " + std::to_string(eleves_->size());
    }
    lignes_.AjouterBlancs(1);
    TLigne& c = lignes_.Ajouter();
    c.GenreLigne = "TitreColonne";
    c.Textes = titres_;
  }

  TLignes& lignes_;
  // Read once when the object is made, so the store must already have its final page length.
  std::uint32_t L_;
  const FicImpEleves::TOptions& options_;
  std::array<std::string, 6> titres_;
  // Taken once, so that all rows of a print are worked out against the same moment.
  TDateTime maintenant_;
  bool suite_ = false;
  const std::vector<std::uint32_t>* eleves_ = nullptr;
  // Null when the table belongs to no single entry, or once a table for all has run onto its
  // second page.
  const FicImpEleves::TEntree* entree_ = nullptr;
};

std::string Encadre(const char* cle) { return " " + Traduire(cle) + " "; }

}  // namespace ImpressionEleves

namespace FicImpEleves {

namespace IE = ImpressionEleves;

// One byte per option, 1 or 0, the table per class first. OptionsDOctets reads them in the same
// order, so a change here must be made there too.
std::vector<std::uint8_t> OctetsOptions(const TOptions& o) {
  return {static_cast<std::uint8_t>(o.UnTableauParClasse ? 1 : 0),
          static_cast<std::uint8_t>(o.UnTableauParPage ? 1 : 0)};
}

std::vector<std::uint8_t> OptionsParDefaut() { return OctetsOptions({false, IE::TableauParPageEnMemoire}); }

TOptions OptionsDOctets(const std::vector<std::uint8_t>& octets) {
  // A record of fewer than two bytes counts as none. The second call cannot come back here, since
  // the defaults are two bytes long.
  if (octets.size() < 2) return OptionsDOctets(OptionsParDefaut());
  return {octets[0] != 0, octets[1] != 0};
}

std::vector<TEntree> Entrees(bool groupes, std::uint8_t choix) {
  const std::uint8_t genre = groupes ? WinPrUtl::GenreGroupe : WinPrUtl::GenreClasse;
  // The code tells LignesDeListe which lines to give: 1 for the selection, 40 for the extraction
  // and 36 for any other choice.
  const std::uint16_t code = choix == 2 ? 1 : choix == 1 ? 40 : 36;
  const TypeInfosListe& infos = WinAffichage::InfosListe(groupes ? 5 : 3);
  std::vector<TEntree> v;
  for (const WinPrUtl::TLigneListeImprimee& l : WinPrUtl::LignesDeListe(genre, code)) {
    // When the list has no conversion function, the selection cannot be compared and the lines are
    // kept as LignesDeListe gave them.
    if (choix == 2 && infos.RessourceVersElement) {
      // Only the list window's selected items.
      const std::uint32_t element = infos.RessourceVersElement(l.Ressource, l.Genre);
      bool choisi = false;
      // Selection ranks start at 1. The search stops at the first match, and an empty selection
      // keeps no line.
      for (std::uint32_t i = 1; i <= infos.Selection.Nombre && !choisi; ++i)
        choisi = infos.Selection.Valeur(i) == element;
      if (!choisi) continue;
    }
    // The genre comes from the line itself and not from the list asked for, so that a part shown
    // among the classes stays a part.
    v.push_back({l.Genre, l.Ressource});
  }
  return v;
}

std::array<std::string, 6> TitresColonnes() {
  return {IE::Traduire("FicImpElevesNom"), IE::Traduire("FicImpElevesDateNaissance"),
          IE::Traduire("FicImpElevesClasse"), IE::Traduire("FicImpElevesOption1"),
          IE::Traduire("FicImpElevesOption2"), IE::Traduire("FicImpElevesOption3")};
}

bool ConstruireLignes(const std::vector<TEntree>& entrees, const TOptions& options,
                      TLignesImpression<TLigneImpEleves>& lignes) {
  // A page too short for a table's titles and a student would repeat the
  // titles for ever.
  if (lignes.LignesParPage() < LignesParPageMinimum) return false;
  IE::TTables tables(lignes, options);
  if (options.UnTableauParClasse) {
    for (const TEntree& e : entrees) {
      const std::vector<std::uint32_t> eleves = WinAffEleve::ElevesDeLaRessource(e.Genre, e.Numero);
      // An entry without students leaves no trace in the print, not even a title.
      if (eleves.empty()) continue;
      if (options.UnTableauParPage) {
        tables.Table(eleves, &e);
        // Completing the page after each table lets the next one start at the top without any
        // test.
        lignes.CompleterPage();
      } else {
        // Four lines are the title, the blank, the column titles and one student. The result is
        // not needed: either the page had room or a new one has been started.
        tables.PlaceSurLaPage(4);
        tables.Table(eleves, &e);
        lignes.AjouterBlancs(2);
      }
    }
    return true;
  }
  // One table for all: each student once, in name order.
  std::vector<std::uint32_t> tous;
  // A student met in several entries is kept at the first meeting only. Entries holding 5, 9 and
  // then 9, 2 give 5, 9, 2, which the sort by name then puts in order.
  for (const TEntree& e : entrees)
    for (const std::uint32_t n : WinAffEleve::ElevesDeLaRessource(e.Genre, e.Numero))
      if (std::find(tous.begin(), tous.end(), n) == tous.end()) tous.push_back(n);
  // Nobody to print is not a refusal: the result is true with no line added.
  if (tous.empty()) return true;
  std::vector<std::pair<std::string, std::uint32_t>> ordre;
  for (const std::uint32_t n : tous) ordre.emplace_back(WinAffEleve::NomPrenomUsuel(n), n);
  // Pairs compare by name and then by number, so students of the same name come in number order.
  std::stable_sort(ordre.begin(), ordre.end());
  tous.clear();
  for (const auto& [nom, n] : ordre) tous.push_back(n);
  // A single entry gives its name to the table, while several leave only the total count as title.
  tables.Table(tous, entrees.size() == 1 ? &entrees[0] : nullptr);
  return true;
}

// The shares add up to the whole width: 500 gives 100, 50, 50, 100, 100 and 100.
std::array<double, 6> Largeurs(double w) { return {0.2 * w, 0.1 * w, 0.1 * w, 0.2 * w, 0.2 * w, 0.2 * w}; }

// One form class serves both displays. Its constructor finds out which of the two is active, so
// nothing is passed to it here.
void Initialiser() {
  Traduction::AjouterTextes(IE::TextesImpEleves);
  const auto classe = WinImpression::ClasseFiche<TFicheImpEleves>(
      "TFicheImpEleves", [](TFicheImpEleves& f) { f.ExecuterEtLancer(); });
  WinImpression::EnregistrerFormulaire(classe, "ZEM", "CLA", "ELEVE");
  WinImpression::EnregistrerFormulaire(classe, "ZEM", "GROUPE", "ELEVE");
}

}  // namespace FicImpEleves

TFicheImpEleves::TFicheImpEleves(QWidget* parent) : TXeSkinFormImpression(parent) {
  namespace F = FicImpEleves;
  namespace IE = ImpressionEleves;
  using Traduction::Traduire;
  // If the application is of another type the cast gives null, and the form then works on classes.
  const auto* a = dynamic_cast<const TApplicationZem*>(TApplicationCorvane::Instance());
  groupes_ = a && a->AffichageActif("ZEM", "GROUPE", "ELEVE");
  // Without a record of its own the print takes its defaults, whatever the
  // panel saves of its settings meanwhile.
  const std::optional<TParametresImpression> lu = ParametresImpression::Lire(F::NumeroImpression);
  // The record must also carry this print's own number. It is read before Regler is called, so
  // that it shows what was saved before this window opened.
  const bool enregistre =
      lu && ParametresImpression::LireReglages(*lu).Numero == static_cast<std::uint32_t>(F::NumeroImpression);
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetEnteteAffichage(true);
    Imprimante->SetA_TitrePage(Traduction::Traduire("FicImpElevesListeDesEleves"));
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
  };
  Regler("FicheImpEleves", "FicImpElevesBarTitreFenetre", 553, 444, F::NumeroImpression, true);
  Imprimante->SetA_Titre(Traduire(groupes_ ? "FicImpElevesListeDesElevesparGroupe"
                                           : "FicImpElevesListeDesElevesParClasse"));
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  // The counts come from the same function as the print, so they count entries, including those
  // without students that will give no table.
  for (std::uint8_t choix : {std::uint8_t{2}, std::uint8_t{1}, std::uint8_t{0}}) {
    const auto n = static_cast<std::uint32_t>(F::Entrees(groupes_, choix).size());
    if (choix == 2) Imprimante->DefinirNombreSelection(n);
    else if (choix == 1) Imprimante->DefinirNombreExtraction(n);
    else Imprimante->DefinirNombreTout(n);
  }
  options_ = enregistre ? F::OptionsDOctets(Imprimante->LireOptions(F::OptionsParDefaut()))
                        : F::OptionsDOctets(F::OptionsParDefaut());

  GroupBoxOptions = new QGroupBox(VersQString(IE::Encadre("FicImpElevesOptions")), this);
  GroupBoxOptions->setObjectName(QStringLiteral("GroupBoxOptions"));
  auto* v = new QVBoxLayout(GroupBoxOptions);
  UnTableauParClasse = new QCheckBox(
      VersQString(Traduire(groupes_ ? "FicImpElevesUnTableauParGroupe" : "FicImpElevesUnTableauParClasse")),
      GroupBoxOptions);
  UnTableauParClasse->setObjectName(QStringLiteral("UnTableauParClasse"));
  UnTableauParPage = new QCheckBox(VersQString(Traduire("FicImpElevesUnTableauParPage")), GroupBoxOptions);
  UnTableauParPage->setObjectName(QStringLiteral("UnTableauParPage"));
  v->addWidget(UnTableauParClasse);
  v->addWidget(UnTableauParPage);
  UnTableauParClasse->setChecked(options_.UnTableauParClasse);
  UnTableauParPage->setChecked(options_.UnTableauParPage);
  // The page option acts only with a table per class, so its box is greyed otherwise but keeps its
  // tick.
  UnTableauParPage->setEnabled(options_.UnTableauParClasse);
  // The clicked signal is not sent by setChecked, so filling the boxes above saves nothing.
  connect(UnTableauParClasse, &QCheckBox::clicked, this, [this] { UnTableauParClasseClick(); });
  connect(UnTableauParPage, &QCheckBox::clicked, this, [this] { UnTableauParPageClick(); });
  Imprimante->AjouterGroupeOptions(GroupBoxOptions);

  AvantFermeture = [this] { EnregistrerOptions(); };
  Construire = [this](TQRVCLReport& report) { return Preparer(report); };
}

void TFicheImpEleves::UnTableauParClasseClick() {
  options_.UnTableauParClasse = UnTableauParClasse->isChecked();
  UnTableauParPage->setEnabled(options_.UnTableauParClasse);
  EnregistrerOptions();
}

void TFicheImpEleves::UnTableauParPageClick() {
  options_.UnTableauParPage = UnTableauParPage->isChecked();
  EnregistrerOptions();
}

// The page option is also kept in memory, where OptionsParDefaut finds it when a later window has
// no record to read.
void TFicheImpEleves::EnregistrerOptions() {
  ImpressionEleves::TableauParPageEnMemoire = options_.UnTableauParPage;
  Imprimante->EnregistrerOptions(FicImpEleves::OctetsOptions(options_));
}

int TFicheImpEleves::Preparer(TQRVCLReport& report) {
  namespace F = FicImpEleves;
  using TImpression = TImpressionLignes<TLigneImpEleves>;
  // The line height and the page parts are set before the report works out how many lines a page
  // holds.
  report.CoeffHauteurLigne = 1.2;
  report.LignesFixes = 1;
  report.ImprimeEnteteDePage = true;
  report.ImprimePiedDePage = false;
  report.TraitSeparation = false;
  report.CalculerLignesParPage();
  const int parPage = static_cast<int>(report.LignesParPage);
  // ConstruireLignes makes the same test, but here the user is told. Its result can therefore be
  // ignored below.
  if (parPage < F::LignesParPageMinimum) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  // The callbacks share ownership of the lines, which are still needed when the report draws after
  // this method has returned.
  auto impression = std::make_shared<TImpression>();
  impression->Lignes = TLignesImpression<TLigneImpEleves>(parPage);
  const std::vector<F::TEntree> entrees = F::Entrees(groupes_, Imprimante->Choix());
  Patience::ExecuterEnPatientant(Traduction::Traduire("FicEtatTraitementEnCours"),
                                 [&] { F::ConstruireLignes(entrees, options_, impression->Lignes); });
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(static_cast<int>(ligne)); };
  report.OnDefinirColonne = [impression](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    const std::array<double, 6> largeurs = F::Largeurs(r.LargeurImprimable);
    for (int i = 0; i < 6; ++i)
      bande.AjouterColonneMethode(
          0, 255, largeurs[static_cast<std::size_t>(i)],
          [impression](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& rect,
                       std::intptr_t colonne) {
            // Nothing is drawn when no line was read. A blank line has an empty tag and matches
            // none of the cases below.
            if (!etat.LigneLue || !impression->Courante) return;
            const TLigneImpEleves& l = *impression->Courante;
            const std::string& t = l.Textes[static_cast<std::size_t>(colonne)];
            if (l.GenreLigne == "TitreClasse") {
              // The first column writes the title across columns 1 to 6 and the five others draw
              // nothing. RectColonnes counts from 1, whereas colonne counts from 0.
              if (colonne != 0) return;
              b.DefinirPolice(Qt::black, true);
              b.EcrireTexte(b.RectColonnes(rect, 1, 6), Qt::AlignLeft | Qt::AlignVCenter, t, false);
            } else if (l.GenreLigne == "TitreColonne") {
              b.RemplirFond(rect, ImpressionEleves::Argent);
              b.DefinirPolice(Qt::black, true);
              b.EcrireTexte(rect, Qt::AlignCenter, t, false);
              b.TracerBordures(rect, Cotes::Tous);
            } else if (l.GenreLigne == "ListeEleve") {
              b.RemplirFond(rect, Qt::white);
              b.DefinirPolice(Qt::black, false);
              b.EcrireTexte(rect, Qt::AlignLeft | Qt::AlignVCenter, t, false);
              b.TracerBordures(rect, Cotes::Tous);
            }
          },
          i);
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

}  // namespace zem
