/*
 * Prints the teaching team of each chosen class or part, as teachers with optional subjects and
 * hours, in as many side-by-side lists as the paper width allows. Preparer drives it: Lignes gives
 * the classes and parts, Equipe turns each into texts, the widest texts fix the number of lists,
 * and ConstruireLignes lays everything out in page-aligned lines. The report then reads those
 * lines one by one and draws them through columns defined per page. The order of the texts within
 * an entry is an agreement between Equipe, the width measures and the column definition. The
 * options are saved as four bytes.
 */
#include "print/lists/FicImpZEMClassesEquipePedagogique.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/UniteTable.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/framework/WinPrLSp.h"
#include "print/framework/WinPrUtl.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/ChaineQt.h"
#include "ui/resources/classes/WinAffEquipePedagogique.h"

namespace zem {

// Named, not anonymous: the unit is compiled with its neighbours in one batch.
namespace ImpressionEquipePedagogique {

using Traduction::Traduire;
using TLignes = TLignesImpression<TLigneEquipe>;

const Traduction::TTexte TextesImpEquipe[] = {
    {"FicImpZEMClassesEquipePedagogiqueImpressionListeEquipePeda",
     "Impression de la liste des équipes pédagogiques"},
    {"FicImpZEMClassesEquipePedagogiqueListeEquipePeda", "Liste des équipes pédagogiques"},
    {"FicImpZEMClassesEquipePedagogiqueImprimerMatieres", "Imprimer les matières enseignées"},
    {"FicImpZEMClassesEquipePedagogiqueImprimerHeures", "Imprimer les heures enseignées"},
    {"FicImpZEMClassesEquipePedagogiqueUnListeParPage", "Une liste par page"},
    {"FicImpZEMClassesEquipePedagogiqueLabelChoixTri", "Liste triée par :"},
    {"FicImpZEMClassesEquipePedagogiqueEleve", "élève"},
    {"FicImpZEMClassesEquipePedagogiqueEleves", "élèves"},
    {"WinConstClasse", "Classe"},
    {"WinConstPartie", "Partie"},
    {"WinConstMatiere", "Matière"},
    {"WinConstProfesseur", "Professeur"},
    {"FicAffEquipePedagogiqueProfPrincipal", "Professeur principal :"},
    {"FicAffEquipePedagogiqueCaptionLabelTitrePluriel", "Professeurs principaux :"},
};

// The dots after a first text, cut at drawing so that a row of dots leads
// to the second.
const std::string Points92(92, '.'), Points90(90, '.');

// Adds up to n blank lines without ever opening a page. With 40 lines per page and 39 used, asking
// for 2 adds 1; with 40 used it adds none. The page must hold at least one line, or the modulo
// would divide by zero.
void Completer(TLignes& l, std::uint32_t n) {
  const auto L = static_cast<std::uint32_t>(l.LignesParPage());
  const std::uint32_t m = l.Nombre() % L;
  if (m == 0) return;
  l.AjouterBlancs(std::min(n, L - m));
}

std::string Entoure(const char* cle) { return " " + Traduire(cle) + " "; }

// The widths of the parts of a list, in tenths of a millimetre.
struct TLargeurs {
  // A part that is not printed keeps width 0 and so drops out of the sums.
  double Nom = 0, Separateur = 0, Matiere = 0, Heures = 0;
};

// The longest text of a kind (by characters) over the teams.
std::string PlusLong(const std::vector<FicImpZEMClassesEquipePedagogique::TEquipe>& equipes, std::size_t indice) {
  std::string t;
  for (const auto& e : equipes)
    for (const auto& x : e.Entrees) {
      // Entries hold one to three texts depending on the options, so a part may be absent.
      if (indice >= x.size()) continue;
      // Dots are cut off a copy; the entry keeps them. A three-letter name with its 92 dots is 95
      // long and is compared as 3.
      std::string s = x[indice];
      // The dots that follow a first text are not measured.
      if (indice == 0 && s.size() >= 90) s = s.substr(0, s.find_last_not_of('.') + 1);
      if (s.size() > t.size()) t = s;
    }
  return t;
}

}  // namespace ImpressionEquipePedagogique

namespace FicImpZEMClassesEquipePedagogique {

namespace IEP = ImpressionEquipePedagogique;
using IEP::Traduire;

// The byte order is the saved format: OptionsDOctets reads the same positions, so the two must
// change together.
std::vector<std::uint8_t> OctetsOptions(const TOptions& o) {
  return {static_cast<std::uint8_t>(o.TriParMatiere), static_cast<std::uint8_t>(o.Matieres),
          static_cast<std::uint8_t>(o.Heures), static_cast<std::uint8_t>(o.UneListeParPage)};
}

// A record shorter than four bytes gives the defaults, and extra bytes are ignored. The braces
// fill TOptions by position, so its field order matters here.
TOptions OptionsDOctets(const std::vector<std::uint8_t>& octets) {
  if (octets.size() < 4) return {};
  return {octets[0] != 0, octets[1] != 0, octets[2] != 0, octets[3] != 0};
}

// The title is put before the name when there is one. An unknown teacher gets no title, but the
// name is still asked for.
std::string TexteProfesseur(std::uint32_t professeur) {
  const TProfesseur* p = WinProfesseur::Unite().Vue().Si(professeur);
  std::string civilite = p ? WinCivilite::LibelleCivilite(p->Civilite) : std::string();
  const std::string nom = WinProfesseur::LibelleProfesseur(professeur, 2);
  return civilite.empty() ? nom : civilite + " " + nom;
}

// Genre 2 is a class, any other value a part of a class. Classe receives the class itself or the
// one the part belongs to, which later lets ConstruireLignes keep the parts on the page of their
// class.
TEquipe Equipe(std::uint8_t genre, std::uint32_t numero, bool deploye, const TOptions& o) {
  TEquipe e;
  e.Genre = genre;
  e.Numero = numero;
  std::string nom;
  TGenreRessource g = TGenreRessource::Classe;
  if (genre == 2) {
    e.Classe = numero;
    if (const TClasse* k = WinClasse::Unite().Vue().Si(numero)) nom = k->Nom.str();
  } else {
    g = TGenreRessource::PartieDeClasse;
    if (const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(numero)) e.Classe = p->Classe;
    nom = WinPartieDeClasse::LibellePartieDeClasse(numero, 0);
  }
  std::uint32_t effectif = 0;
  {
    // The casts give both branches the common base type. The head count takes no number and works
    // from the table's position, hence the move first; if the row is not found, the count stays 0
    // and the title omits it.
    TUniteTable* u = genre == 2 ? static_cast<TUniteTable*>(&WinClasse::Unite())
                                : static_cast<TUniteTable*>(&WinPartieDeClasse::Unite());
    TGardePosition garde(*u);
    if (u->AllerA(numero)) effectif = WinEffectif::EffectifCalculeRessourceCourante(g);
  }
  e.Titre = Traduire(genre == 2 ? "WinConstClasse" : "WinConstPartie") + " " + nom;
  // For instance "Classe 6A  (28 élèves)". A count of 1 takes the singular word, and 0 adds
  // nothing.
  if (effectif != 0)
    e.Titre += "  (" + std::to_string(effectif) + " " +
               Traduire(effectif == 1 ? "FicImpZEMClassesEquipePedagogiqueEleve"
                                      : "FicImpZEMClassesEquipePedagogiqueEleves") +
               ")";
  if (genre == 2) {
    const TClasse* k = WinClasse::Unite().Vue().Si(numero);
    // Both 0 and the default teacher stand for nobody, and so does a number missing from the
    // table. A class that is not found gives the default for both places.
    const std::uint32_t aucun = WinProfesseur::NumeroProfesseurParDefaut();
    // A class with its second main teacher only names him, in the singular.
    for (const std::uint32_t p : {k ? k->ProfPrincipal : aucun, k ? k->ProfPrincipal2 : aucun})
      if (p != 0 && p != aucun && WinProfesseur::Unite().Vue().Si(p)) e.Principaux.push_back(TexteProfesseur(p));
    if (!e.Principaux.empty())
      e.LibellePrincipal = Traduire(e.Principaux.size() == 1 ? "FicAffEquipePedagogiqueProfPrincipal"
                                                              : "FicAffEquipePedagogiqueCaptionLabelTitrePluriel");
  }
  TInfosAffichageListeEquipePedagogique equipe(genre, numero, deploye, WinDomaine::AnneeComplete);
  // A part counts its own courses only.
  WinPrLSp::RemplirHeuresEquipe(numero, genre, genre == 3 ? numero : 0, genre == 3 ? 0 : 2);
  // Rows count from 1. The hours filled just above are what the duration and subject calls below
  // draw on, so they must stay in place until DetruireHeuresEquipe; the loop contains no return
  // that would skip it.
  for (std::uint32_t r = 1; r <= equipe.NombreLignes(); ++r) {
    const TLigneEquipePedagogique* l = equipe.Ligne(r);
    if (!l) continue;
    const std::string prof = TexteProfesseur(l->Professeur);
    // Without subjects a teacher gives a single entry, whatever he teaches. The dots are added
    // only when hours follow them.
    if (!o.Matieres) {
      std::vector<std::string> x{o.Heures ? prof + IEP::Points92 : prof};
      if (o.Heures) x.push_back(WinPrLSp::DureeDuProfesseur(l->Professeur));
      e.Entrees.push_back(std::move(x));
      continue;
    }
    WinPrLSp::ParcourirMatieresDuProfesseur(
        l->Professeur,
        [&](void*) {
          // The subject and duration calls take no argument and refer to the walk's current
          // subject, so they belong inside this callback. Each subject gives its own entry, with
          // the hours last in both orders.
          const std::string matiere = WinPrLSp::LibelleMatiereCourante();
          std::vector<std::string> x = o.TriParMatiere
                                           ? std::vector<std::string>{matiere + IEP::Points90, prof}
                                           : std::vector<std::string>{prof + IEP::Points92, matiere};
          if (o.Heures) x.push_back(WinPrLSp::DureeCourante());
          e.Entrees.push_back(std::move(x));
          return false;
        },
        nullptr);
  }
  WinPrLSp::DetruireHeuresEquipe();
  // The subject order applies only when subjects are printed, which also guarantees that a[1]
  // exists. Equal subjects are ordered by teacher, and full ties keep their order; in the other
  // cases the order of the team's rows stands.
  if (o.Matieres && o.TriParMatiere)
    std::stable_sort(e.Entrees.begin(), e.Entrees.end(), [](const auto& a, const auto& b) {
      return ComparerTexteLocale(a[0] + a[1], b[0] + b[1], true) < 0;
    });
  return e;
}

// Choice 2 is the selection, 1 the extraction and 0 everything, as the constructor's counts show.
// Rows that are neither a class nor a part are dropped.
std::vector<std::pair<std::uint8_t, std::uint32_t>> Lignes(std::uint8_t choix) {
  const std::uint16_t code = choix == 2 ? 1 : choix == 1 ? 40 : 36;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> v;
  for (const WinPrUtl::TLigneListeImprimee& l : WinPrUtl::LignesDeListe(WinPrUtl::GenreClasse, code))
    if (l.Genre == WinPrUtl::GenreClasse || l.Genre == WinPrUtl::GenrePartie) v.emplace_back(l.Genre, l.Ressource);
  return v;
}

// Fills the lists downwards, one after the other. Seven entries in three lists need (7 + 2) / 3 =
// 3 rows: 1 4 7, then 2 5 0, then 3 6 0. Entries are numbered from 1 because 0 marks an empty
// place. No entries give no rows, and the modulo is then never reached.
std::vector<std::vector<std::uint32_t>> Repartition(std::uint32_t entrees, std::int32_t listes) {
  const auto n = static_cast<std::uint32_t>(std::max(1, listes));
  const std::uint32_t R = (entrees + n - 1) / n;
  std::vector<std::vector<std::uint32_t>> v(R, std::vector<std::uint32_t>(n, 0));
  for (std::uint32_t i = 0; i < entrees; ++i) v[i % R][i / R] = i + 1;
  return v;
}

// Returns false, with no line added, when the page is too short; the test comes before the
// divisions by the page height.
bool ConstruireLignes(const std::vector<TEquipe>& equipes, const TOptions& o, std::int32_t listes,
                      const std::function<bool(const std::string&)>& tient, TLignesImpression<TLigneEquipe>& lignes) {
  const int L = lignes.LignesParPage();
  if (L < LignesParPageMinimum) return false;
  // The column definition in Preparer computes the same number; it is the step between two lists
  // in a line's texts.
  const std::size_t parEntree = 1 + (o.Matieres ? 1 : 0) + (o.Heures ? 1 : 0);
  for (std::size_t i = 0; i < equipes.size(); ++i) {
    const TEquipe& e = equipes[i];
    const auto E = static_cast<std::int32_t>(e.Entrees.size());
    std::int32_t n = std::max(1, listes);
    if (o.UneListeParPage) {
      // Rounds up the number of lists needed to hold the team below two reserved lines. With 40
      // lines per page, 50 entries give (50 + 38 - 1) / 38 = 2 lists and 38 give 1. An empty team
      // gives 0, raised to 1.
      n = std::max(1, (E + (L - 2) - 1) / (L - 2));
    } else if (L - static_cast<std::int32_t>(lignes.Nombre() % static_cast<std::uint32_t>(L)) < E / n + 3) {
      // A team starts on a new page when the rest of this one is too short. With 40 lines per
      // page, 30 used, 20 entries and 2 lists, 10 lines remain where 20 / 2 + 3 = 13 are wanted.
      lignes.CompleterPage();
    }
    // The number of lists goes with each line of the team, so that a page
    // knows its own, whatever team began it.
    const auto ligne = [&](std::uint8_t genre, std::int32_t titre, std::vector<std::string> textes) {
      // Genre 2 is a heading line and 1 a line of entries. LigneTitre numbers the heading lines,
      // and the drawing treats the third differently.
      TLigneEquipe& l = lignes.Ajouter();
      l.Genre = genre;
      l.LigneTitre = titre;
      l.Textes = std::move(textes);
      l.NombreListes = n;
    };
    std::string noms;
    for (const std::string& p : e.Principaux) noms += (noms.empty() ? "" : ", ") + p;
    const std::string principal = e.Principaux.empty() ? std::string() : e.LibellePrincipal + " " + noms;
    if (principal.empty() ? tient(e.Titre) : tient(e.Titre + "  - " + principal)) {
      ligne(2, 1, {principal.empty() ? e.Titre : e.Titre + "    - " + principal});
      // Adds nothing if the heading took the last line of the page.
      IEP::Completer(lignes, 1);
    } else {
      ligne(2, 1, {e.Titre});
      if (!e.Principaux.empty()) {
        // Two main teachers share a line if it fits, otherwise they take one each. The third
        // heading line still carries the label, which is not drawn there but measured, so that the
        // second name falls under the first.
        const bool deux = e.Principaux.size() == 2;
        if (deux && tient(e.LibellePrincipal + " " + noms)) {
          ligne(2, 2, {e.LibellePrincipal + " ", noms});
        } else {
          ligne(2, 2, {e.LibellePrincipal + " ", e.Principaux[0]});
          if (deux) ligne(2, 3, {e.LibellePrincipal + " ", e.Principaux[1]});
        }
      }
    }
    for (const std::vector<std::uint32_t>& rang : Repartition(static_cast<std::uint32_t>(E), n)) {
      std::vector<std::string> textes;
      // Empty places and absent parts become empty texts, so each line holds n times parEntree
      // texts and a list keeps the same indices from line to line.
      for (const std::uint32_t r : rang)
        for (std::size_t t = 0; t < parEntree; ++t)
          textes.push_back(r != 0 && t < e.Entrees[r - 1].size() ? e.Entrees[r - 1][t] : std::string());
      ligne(1, 1, std::move(textes));
    }
    // Null for the last team, which completes its page in the one-list mode and gets no trailing
    // blank lines in the other.
    const TEquipe* suivante = i + 1 < equipes.size() ? &equipes[i + 1] : nullptr;
    if (o.UneListeParPage) {
      // A class's parts share its page.
      if (!(suivante && suivante->Genre == 3 && suivante->Classe == e.Classe)) lignes.CompleterPage();
    } else if (suivante) {
      IEP::Completer(lignes, 2);
    }
  }
  return true;
}

std::int32_t ListesDeLaPage(const TLignesImpression<TLigneEquipe>& lignes, std::uint32_t page) {
  const auto L = static_cast<std::uint32_t>(lignes.LignesParPage());
  std::int32_t n = 1;
  for (std::uint32_t i = (page - 1) * L + 1; i <= page * L && i <= lignes.Nombre(); ++i)
    if (lignes[i].Genre != 0) n = std::max(n, lignes[i].NombreListes);
  return n;
}

void Initialiser() {
  Traduction::AjouterTextes(IEP::TextesImpEquipe);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpZEMClassesEquipePedagogique>(
          "TFicheImpZEMClassesEquipePedagogique",
          [](TFicheImpZEMClassesEquipePedagogique& f) { f.ExecuterEtLancer(); }),
      "ZEM", "CLA", "EQUIPEP");
}

}  // namespace FicImpZEMClassesEquipePedagogique

TFicheImpZEMClassesEquipePedagogique::TFicheImpZEMClassesEquipePedagogique(QWidget* parent)
    : TXeSkinFormImpression(parent) {
  namespace F = FicImpZEMClassesEquipePedagogique;
  namespace IEP = ImpressionEquipePedagogique;
  using Traduction::Traduire;
  // A table of one row or fewer counts as having no class entered.
  if (WinClasse::Unite().Nombre() <= 1) MessageImpossible = Traduire("WinImpressionAucuneDonneeNaEteSaisie");
  // Without a record of its own the print takes its defaults, whatever the
  // panel saved of its settings since.
  const std::optional<TParametresImpression> lu = ParametresImpression::Lire(F::NumeroImpression);
  // Decided before Regler runs: a record counts only if it carries this print's own number.
  const bool enregistre =
      lu && ParametresImpression::LireReglages(*lu).Numero == static_cast<std::uint32_t>(F::NumeroImpression);
  Imprimante->SetTailleFontMin(6);
  Imprimante->SetTailleFontMax(20);
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetEnteteAffichage(true);
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetNumeroPageAffichage(true);
    Imprimante->SetA_TitrePage(Traduction::Traduire("FicImpZEMClassesEquipePedagogiqueListeEquipePeda"));
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
    Imprimante->SetImprimerTraitSeparationColonne(false);
    Imprimante->SetEncadreImpression(false);
  };
  Regler("FicheImpZEMClassesEquipePedagogique", "FicImpZEMClassesEquipePedagogiqueImpressionListeEquipePeda", 554,
         557, F::NumeroImpression, true);
  Imprimante->SetA_Titre(Traduire("FicImpZEMClassesEquipePedagogiqueListeEquipePeda"));
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  // The counts come from the same Lignes that Preparer uses, so they include the parts as well as
  // the classes.
  Imprimante->DefinirNombreSelection(static_cast<std::uint32_t>(F::Lignes(2).size()));
  Imprimante->DefinirNombreExtraction(static_cast<std::uint32_t>(F::Lignes(1).size()));
  Imprimante->DefinirNombreTout(static_cast<std::uint32_t>(F::Lignes(0).size()));
  // Without a record the defaults are taken and saved at once, rather than read from the panel.
  options_ = enregistre ? F::OptionsDOctets(Imprimante->LireOptions(F::OctetsOptions({}))) : F::TOptions{};
  if (!enregistre) Imprimante->EnregistrerOptions(F::OctetsOptions(options_));

  // The widgets are created under Qt parents, which own and destroy them; none is deleted by hand.
  auto* zone = new QWidget(this);
  auto* h = new QHBoxLayout(zone);
  h->setContentsMargins(0, 0, 0, 0);
  GroupBoxContenu = new QGroupBox(VersQString(IEP::Entoure("WinImpressionContenu")), zone);
  GroupBoxContenu->setObjectName(QStringLiteral("GroupBoxContenu"));
  auto* g = new QGridLayout(GroupBoxContenu);
  CheckBoxImprimerMatiereProf =
      new QCheckBox(VersQString(Traduire("FicImpZEMClassesEquipePedagogiqueImprimerMatieres")), GroupBoxContenu);
  CheckBoxImprimerMatiereProf->setObjectName(QStringLiteral("CheckBoxImprimerMatiereProf"));
  CheckBoxImprimerHeureProf =
      new QCheckBox(VersQString(Traduire("FicImpZEMClassesEquipePedagogiqueImprimerHeures")), GroupBoxContenu);
  CheckBoxImprimerHeureProf->setObjectName(QStringLiteral("CheckBoxImprimerHeureProf"));
  LabelChoixTriListe =
      new QLabel(VersQString(Traduire("FicImpZEMClassesEquipePedagogiqueLabelChoixTri")), GroupBoxContenu);
  LabelChoixTriListe->setObjectName(QStringLiteral("LabelChoixTriListe"));
  RadioButtonChoixTriMatiere = new QRadioButton(VersQString(Traduire("WinConstMatiere")), GroupBoxContenu);
  RadioButtonChoixTriMatiere->setObjectName(QStringLiteral("RadioButtonChoixTriMatiere"));
  RadioButtonChoixTriProf = new QRadioButton(VersQString(Traduire("WinConstProfesseur")), GroupBoxContenu);
  RadioButtonChoixTriProf->setObjectName(QStringLiteral("RadioButtonChoixTriProf"));
  g->addWidget(CheckBoxImprimerMatiereProf, 0, 0, 1, 3);
  g->addWidget(CheckBoxImprimerHeureProf, 1, 0, 1, 3);
  g->addWidget(LabelChoixTriListe, 2, 0);
  g->addWidget(RadioButtonChoixTriMatiere, 2, 1);
  g->addWidget(RadioButtonChoixTriProf, 2, 2);
  GroupBoxDisposition = new QGroupBox(VersQString(IEP::Entoure("WinImpressionDisposition")), zone);
  GroupBoxDisposition->setObjectName(QStringLiteral("GroupBoxDisposition"));
  auto* d = new QVBoxLayout(GroupBoxDisposition);
  CheckBoxUneListeParPage =
      new QCheckBox(VersQString(Traduire("FicImpZEMClassesEquipePedagogiqueUnListeParPage")), GroupBoxDisposition);
  CheckBoxUneListeParPage->setObjectName(QStringLiteral("CheckBoxUneListeParPage"));
  d->addWidget(CheckBoxUneListeParPage);
  h->addWidget(GroupBoxContenu);
  h->addWidget(GroupBoxDisposition);
  // Filling the boxes saves nothing, as QAbstractButton emits clicked for user action and not for
  // setChecked.
  CheckBoxImprimerMatiereProf->setChecked(options_.Matieres);
  CheckBoxImprimerHeureProf->setChecked(options_.Heures);
  (options_.TriParMatiere ? RadioButtonChoixTriMatiere : RadioButtonChoixTriProf)->setChecked(true);
  CheckBoxUneListeParPage->setChecked(options_.UneListeParPage);
  for (QWidget* w : std::initializer_list<QWidget*>{LabelChoixTriListe, RadioButtonChoixTriMatiere, RadioButtonChoixTriProf})
    w->setEnabled(options_.Matieres);
  for (QCheckBox* c : {CheckBoxImprimerMatiereProf, CheckBoxImprimerHeureProf, CheckBoxUneListeParPage})
    connect(c, &QCheckBox::clicked, this, [this] { OptionsChangees(); });
  for (QRadioButton* b : {RadioButtonChoixTriMatiere, RadioButtonChoixTriProf})
    connect(b, &QRadioButton::clicked, this, [this] { OptionsChangees(); });
  Imprimante->AjouterGroupeOptions(zone);
  // Rereads and saves the boxes once more on closing, whatever clicks came before.
  AvantFermeture = [this] { OptionsChangees(); };
  Construire = [this](TQRVCLReport& report) { return Preparer(report); };
}

// Rereads all the boxes whichever one was clicked. The sort choice is greyed without subjects but
// keeps its value, so it comes back when subjects are ticked again.
void TFicheImpZEMClassesEquipePedagogique::OptionsChangees() {
  options_.Matieres = CheckBoxImprimerMatiereProf->isChecked();
  options_.Heures = CheckBoxImprimerHeureProf->isChecked();
  options_.TriParMatiere = RadioButtonChoixTriMatiere->isChecked();
  options_.UneListeParPage = CheckBoxUneListeParPage->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{LabelChoixTriListe, RadioButtonChoixTriMatiere, RadioButtonChoixTriProf})
    w->setEnabled(options_.Matieres);
  Imprimante->EnregistrerOptions(FicImpZEMClassesEquipePedagogique::OctetsOptions(options_));
}

// Returns the number of lines to print, or -1 after telling the user that the page is too short.
// That test covers the one in ConstruireLignes, whose result is therefore not looked at below.
int TFicheImpZEMClassesEquipePedagogique::Preparer(TQRVCLReport& report) {
  namespace F = FicImpZEMClassesEquipePedagogique;
  namespace IEP = ImpressionEquipePedagogique;
  report.ImprimeEnteteDePage = true;
  report.ImprimePiedDePage = false;
  report.TraitSeparation = false;
  report.CalculerLignesParPage();
  const int L = static_cast<int>(report.LignesParPage);
  if (L < F::LignesParPageMinimum) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  // The report's callbacks run after this method has returned, so what they need lives in a shared
  // context. It holds copies of the options and sizes, and a box clicked meanwhile does not alter
  // a report already prepared.
  struct TContexte {
    TImpressionLignes<TLigneEquipe> Impression;
    F::TOptions Options;
    IEP::TLargeurs Largeurs;
    std::int32_t Listes = 1;
    double W = 0;
    int Taille = 10;
  };
  auto k = std::make_shared<TContexte>();
  k->Options = options_;
  k->W = report.LargeurImprimable;
  k->Taille = report.TaillePolice;
  // The lines must know the page height before any is added, since blanks and page breaks are
  // computed from it.
  k->Impression.Lignes = TLignesImpression<TLigneEquipe>(L);
  const F::TOptions o = options_;
  // Names and subjects are measured in bold because either can be drawn so, depending on the sort;
  // hours are always drawn in normal weight.
  const QFontMetricsF gras(report.Police(report.TaillePolice, true), &VclQrReport::DeviceMesure());
  const QFontMetricsF normal(report.Police(report.TaillePolice), &VclQrReport::DeviceMesure());
  const auto largeur = [](const QFontMetricsF& m, const std::string& t) { return m.horizontalAdvance(VersQString(t)); };
  Patience::ExecuterEnPatientant(Traduction::Traduire("FicEtatTraitementEnCours"), [&] {
    const bool deploye = WinParametreUtilisateur::ListeClassesDeployee();
    std::vector<F::TEquipe> equipes;
    for (const auto& [genre, numero] : F::Lignes(Imprimante->Choix())) equipes.push_back(F::Equipe(genre, numero, deploye, o));
    // The teacher's and the subject's places in an entry.
    const std::size_t iNom = o.Matieres && o.TriParMatiere ? 1 : 0, iMatiere = o.TriParMatiere ? 0 : 1;
    IEP::TLargeurs& w = k->Largeurs;
    // The X on each side leaves a margin around the longest text.
    w.Nom = largeur(gras, "X" + IEP::PlusLong(equipes, iNom) + "X");
    if (o.Matieres || o.Heures) w.Separateur = largeur(gras, "X:X");
    if (o.Matieres) w.Matiere = largeur(gras, "X" + IEP::PlusLong(equipes, iMatiere) + "X");
    // The hours stand third when subjects are printed and second otherwise, as Equipe builds them.
    if (o.Heures) w.Heures = largeur(normal, "X" + IEP::PlusLong(equipes, o.Matieres ? 2 : 1) + "X");
    const double u = w.Nom + w.Separateur + w.Matiere + w.Heures;
    // Whole lists that fit across: a width of 1900 and a list of 600 give 3. One list is kept even
    // if it is wider than the page.
    k->Listes = u > 0 && k->W / u >= 1 ? static_cast<std::int32_t>(k->W / u) : 1;
    const double W = k->W;
    F::ConstruireLignes(equipes, o, k->Listes, [&](const std::string& t) { return largeur(normal, t) <= W; },
                        k->Impression.Lignes);
  });
  report.OnLire = [k](TQRVCLReport&, std::uint32_t ligne) { k->Impression.Lire(static_cast<int>(ligne)); };
  report.OnDefinirColonne = [k](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    const F::TOptions& opt = k->Options;
    // In the one-list-per-page mode the number of lists varies by page and is read from the lines
    // already laid out; before a page is begun, the general number serves.
    const std::int32_t n = opt.UneListeParPage && r.PageEnCreation > 0
                               ? F::ListesDeLaPage(k->Impression.Lignes, r.PageEnCreation)
                               : k->Listes;
    const IEP::TLargeurs& w = k->Largeurs;
    // The columns are stretched or shrunk to fill the width. With 1900 available and lists of 600,
    // three lists give a factor of 1900 / 1800. A single list with subjects or hours below size 12
    // is counted twice: 1900 / 1200 makes it 950 wide, half the page.
    const double u = (w.Nom + w.Separateur + w.Matiere + w.Heures) *
                     (k->Taille < 12 && n == 1 && (opt.Matieres || opt.Heures) ? 2 : n);
    const double facteur = u > 0 ? k->W / u : 1;
    const std::size_t parEntree = 1 + (opt.Matieres ? 1 : 0) + (opt.Heures ? 1 : 0);
    // Kinds of part: 0 teacher, 1 subject, 2 separator, 3 hours.
    const auto ajouter = [&](double largeurPart, int genre, std::size_t indice, std::size_t premier) {
      // Here indice is the text to draw and premier the first text of the same entry, which tells
      // the separator whether its place is filled. The drawing function keeps k by value because
      // it outlives this callback.
      bande.AjouterColonneMethode(
          0, 255, largeurPart * facteur,
          [k, genre, indice, premier](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& rc,
                                      std::intptr_t position) {
            if (!etat.LigneLue || !k->Impression.Courante) return;
            const TLigneEquipe& l = *k->Impression.Courante;
            const F::TOptions& op = k->Options;
            // A heading spans the whole width, so the first column draws it alone and the others
            // leave it untouched.
            if (l.Genre == 2) {
              if (position != 1) return;
              const QRectF zone(rc.left(), rc.top(), k->W, rc.height());
              b.RemplirFond(zone, Qt::white);
              const std::string premierTexte = l.Textes.empty() ? std::string() : l.Textes[0];
              double decalage = 0;
              if (l.LigneTitre == 1) {
                b.DefinirPolice(Qt::black, true);
              } else {
                b.DefinirPolice(Qt::black, false);
              }
              // On the third heading line the label is skipped, yet its width still shifts the
              // name that follows.
              if (l.LigneTitre != 3) b.EcrireTexte(zone, Qt::AlignLeft | Qt::AlignVCenter, premierTexte, true, ".");
              b.DefinirPolice(Qt::black, false);
              decalage = b.LargeurTexte(premierTexte);
              if (l.Textes.size() > 1)
                b.EcrireTexte(QRectF(zone.left() + decalage, zone.top(), std::max(0.0, zone.width() - decalage),
                                     zone.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, l.Textes[1], true, ".");
              return;
            }
            if (l.Genre != 1) return;
            const std::string texte = indice < l.Textes.size() ? l.Textes[indice] : std::string();
            const bool entree = premier < l.Textes.size() && !l.Textes[premier].empty();
            b.RemplirFond(rc, Qt::white);
            switch (genre) {
              // Bold marks the text the list is sorted by: the teacher or the subject, and neither
              // when subjects are not printed.
              case 0: b.DefinirPolice(Qt::black, op.Matieres && !op.TriParMatiere); break;
              case 1: b.DefinirPolice(Qt::black, op.Matieres && op.TriParMatiere); break;
              case 2:
                // An empty place at the end of the last lists gets no colon.
                if (!entree) return;
                b.DefinirPolice(Qt::black, op.Matieres);
                b.EcrireTexte(rc, Qt::AlignLeft | Qt::AlignVCenter, ":", false);
                return;
              default: b.DefinirPolice(Qt::black, false);
            }
            b.EcrireTexte(rc, Qt::AlignLeft | Qt::AlignVCenter, texte, genre != 3, ".");
          },
          bande.RecupereNombreColonnes() + 1);
    };
    // The separator has no text of its own: with subjects and hours an entry has three texts but
    // four columns, and the second list starts at text 3.
    for (std::int32_t liste = 0; liste < n; ++liste) {
      const std::size_t base = static_cast<std::size_t>(liste) * parEntree;
      // Must agree with the order in which Equipe puts the teacher and the subject.
      const bool professeurDabord = !opt.Matieres || !opt.TriParMatiere;
      ajouter(professeurDabord ? w.Nom : w.Matiere, professeurDabord ? 0 : 1, base, base);
      if (opt.Matieres || opt.Heures) ajouter(w.Separateur, 2, base, base);
      if (opt.Matieres) ajouter(professeurDabord ? w.Matiere : w.Nom, professeurDabord ? 1 : 0, base + 1, base);
      if (opt.Heures) ajouter(w.Heures, 3, base + (opt.Matieres ? 2 : 1), base);
    }
  };
  return static_cast<int>(k->Impression.Lignes.Nombre());
}

}  // namespace zem
