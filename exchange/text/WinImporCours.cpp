// The rows of courses (WinImpor.h): a course spans the consecutive rows of
// its number; each row adds its teachers, classes, groups, parts and rooms,
// and the first row's day and start time place it.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "exchange/text/WinImpor.h"
#include "exchange/text/WinImporLignes.h"
#include "framework/Assertion.h"
#include "framework/Traduction.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinInfoPoids.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRessourceLibre.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/Xi.h"

namespace zem::WinImpor {

namespace {

namespace RCR = WinRelationCoursRessource;
using RCR::Classe, RCR::Groupe, RCR::PartieDeClasse, RCR::Professeur, RCR::Salle;

const Traduction::TTexte TextesCours[] = {
    {"WinImportErreurSeuilJourDepasse", "La durée dépasse la journée."},
    {"WinImporDUREEC", "Durée"},
    {"WinImporPERIODE", "Fréquence"},
    {"WinImportProfesseur", "Professeurs"},
    {"WinImportCodeMatiere", "Code matière"},
    {"WinImporMATIEREC", "Matière"},
    {"WinImporCLASSEC", "Classes"},
    {"WinImporSALLEC", "Salles"},
    {"WinImporALTC", "Alternance"},
    {"WinImporMODC", "Modalité"},
    {"WinImporCoEnseignementC", "Co-enseignement"},
    {"WinImporPONDERE", "Pondération"},
    {"WinImportRepartition", "Répartition"},
    {"WinImportJour", "Jour"},
    {"WinImportHeure", "Heure"},
    {"WinImportErreurJourNonOuvré", "Ce jour n'est pas travaillé : le cours ne sera pas placé."},
    {"WinImportErreurHeureNonTrouvee",
     "Aucune place de la journée ne commence à cette heure : le cours ne sera pas placé."},
    {"WinImportErreurClasseCreee",
     "Aucune classe, aucun groupe ni aucune partie de classe ne porte ce nom : une classe "
     "sera créée."},
    {"WinImportErreurValeurGardee", "La valeur est gardée."},
    {"WinImportErreurAccoladesMalFormees",
     "Un groupe doit s'écrire NOM{composantes}, suivi du séparateur ou de la fin de la "
     "cellule."},
    {"FicImportErreurLigneIgnoreePasDeRessource",
     "Aucun professeur, aucune classe et aucune salle ne sont donnés."},
    {"FicImportErreurLigneIgnoreeClassesMalFormees",
     "La cellule des classes est mal formée : le cours ne sera pas créé."},
};

// The widths of the names a list cell holds: each element is cut to its
// own, never the cell as a whole.
constexpr std::size_t LargeurProfesseur = 47;  // name (30), a blank, first name (16)
constexpr std::size_t LargeurClasse = 16, LargeurPartition = 12, LargeurPartie = 16,
                      LargeurGroupe = 16, LargeurSalle = 15;

inline constexpr TMessagesChamp MessagesListe{
    {{}, {}, Corrige("WinImportErreurChampTropLong"), {}, {},
     Corrige("WinImportErreurBlancsEnBoutDeChaine")}};
inline constexpr TMessagesChamp MessagesClasses{
    {{},
     {},
     Corrige("WinImportErreurChampTropLong"),
     Ignore("WinImportErreurAccoladesMalFormees"),
     {"WinImportErreurClasseCreee", "WinImportErreurValeurGardee"},
     Corrige("WinImportErreurBlancsEnBoutDeChaine")}};
inline constexpr TMessagesChamp MessagesDuree{{{},
                                               Corrige("WinImportErreurValeurNegativeOuNulle"),
                                               Corrige("WinImportErreurSeuilJourDepasse"),
                                               Ignore("WinImportErreurChampMalFormeDefaut"),
                                               Corrige("WinImportErreurValeurNonMultiplePasHoraire"),
                                               {}}};
inline constexpr TMessagesChamp MessagesAlternance{{{},
                                                    {},
                                                    Corrige("WinImportErreurChampTropLong"),
                                                    Ignore("WinImportErreurChampMalForme"),
                                                    Corrige("WinImportErreurChampMalForme"),
                                                    {}}};
inline constexpr TMessagesChamp MessagesPonderation{{{},
                                                     {},
                                                     Corrige("WinImportErreurSeuilMaxDepasse"),
                                                     Ignore("WinImportErreurChampMalForme"),
                                                     {},
                                                     {}}};
inline constexpr TMessagesChamp MessagesJour{
    {{}, {}, {}, Ignore("WinImportErreurChampMalForme"), Ignore("WinImportErreurJourNonOuvré"), {}}};
inline constexpr TMessagesChamp MessagesHeure{{{},
                                               {},
                                               {},
                                               Ignore("WinImportErreurChampMalForme"),
                                               Ignore("WinImportErreurHeureNonTrouvee"),
                                               {}}};

// ---- List cells

// The elements of a list cell, cut at the separator outside braces; false
// when a brace is closed without being opened or left open.
bool Decouper(std::string_view t, std::string_view separateur, std::vector<std::string>& elements) {
  elements.clear();
  // Each element is the text between two separators, taken whole.
  std::size_t debut = 0;
  int profondeur = 0;
  for (std::size_t k = 0; k < t.size();) {
    if (profondeur == 0 && !separateur.empty() && t.compare(k, separateur.size(), separateur) == 0) {
      elements.push_back(Rogner(t.substr(debut, k - debut)));
      k += separateur.size();
      debut = k;
      continue;
    }
    if (t[k] == '{') ++profondeur;
    if (t[k] == '}' && --profondeur < 0) return false;
    ++k;
  }
  elements.push_back(Rogner(t.substr(debut)));
  std::erase_if(elements, [](const std::string& e) { return e.empty(); });
  return profondeur == 0;
}

// A name cut to its width; `coupe` tells that it was.
std::string Couper(std::string nom, std::size_t largeur, bool& coupe) {
  if (nom.size() > largeur) {
    nom = Rogner(nom.substr(0, largeur));
    coupe = true;
  }
  return nom;
}

// The code of a list cell from what its reading met, the worst first.
int CodeListe(bool malFormee, bool creation, bool coupe, bool rognee) {
  return malFormee ? CodeMalForme
         : creation ? CodeParticulier
         : coupe    ? CodeTropGrand
         : rognee   ? CodeRogne
                    : CodeAccepte;
}

// A cell of teachers or rooms: names cut to their width.
auto Noms(std::size_t largeur) {
  return [largeur](std::string_view texte, std::vector<std::string>& noms) {
    const std::string t = Rogner(texte);
    std::vector<std::string> elements;
    Decouper(t, SeparateurListeBaseCourante(), elements);
    noms.clear();
    bool coupe = false;
    for (std::string& e : elements) noms.push_back(Couper(std::move(e), largeur, coupe));
    return CodeListe(false, false, coupe, !t.empty() && t.size() != texte.size());
  };
}

// An element of the classes cell: a class (or, of that name, a group or a
// part), a part written <class> <partition> part, or a group with the
// components in its braces.
struct TElementClasses {
  int Forme = FormeSimple;
  std::string Nom, Classe, Partition;
  std::vector<TElementClasses> Composantes;
  // The class the reading found by the plain name (0 for none).
  std::uint32_t NumeroClasse = 0;
};
struct TClassesLues {
  // The elements, shared by the rows that repeat the cell (TClassesRetenues
  // keeps them): a row copies none. Nil: none.
  std::shared_ptr<const std::vector<TElementClasses>> Elements;
  bool MalFormee = false;
  // The class table as the reading found it.
  const void* TableClasses = nullptr;
  std::uint64_t ModificationClasses = 0;
  std::span<const TElementClasses> Liste() const {
    return Elements ? std::span<const TElementClasses>(*Elements)
                    : std::span<const TElementClasses>();
  }
  // The class table is as the reading found it: a lookup by a name finds
  // again the class the reading found.
  bool ClassesCommeLues() const {
    const void* h = WinClasse::Unite().Handle();
    return h != nullptr && h == TableClasses && Xi::Modification(h) == ModificationClasses;
  }
};

// The first part of that name (not the default part); 0 for none.
std::uint32_t PartieDeNom(std::string_view nom) {
  TUniteTable& u = WinPartieDeClasse::Unite();
  if (!u.Handle()) return 0;
  TGardePosition garde(u);
  std::uint32_t trouvee = 0;
  u.Parcourir(0, [&] {
    const TPartieDeClasse& p = *WinPartieDeClasse::Unite().Tampon();
    if (p.Partition != 0 && p.Nom.vue() == nom) trouvee = u.NumeroCourant();
    return trouvee != 0;
  });
  return trouvee;
}

// The tables a reading of the classes cell looked its names up in: each
// lookup leaves its table back on the record it was on.
struct TTablesLues {
  bool Classes = false, Groupes = false, Parties = false;
};

// The class of that name (0 for none).
std::uint32_t ClasseDeNom(const std::string& nom) {
  return WinClasse::AllerALaClasseDeNom(nom) ? WinClasse::Unite().NumeroCourant() : 0;
}

bool NomConnu(TElementClasses& e, TTablesLues& lues) {
  TGardePosition classes(WinClasse::Unite()), groupes(WinGroupe::Unite());
  lues.Classes = lues.Groupes = true;
  e.NumeroClasse = ClasseDeNom(e.Nom);
  if (e.NumeroClasse != 0 || WinGroupe::AllerAuGroupeDeNom(e.Nom)) return true;
  lues.Parties = lues.Parties || WinPartieDeClasse::Unite().Handle() != nullptr;
  return PartieDeNom(e.Nom) != 0;
}

// One element (not a group when `dansGroupe`); false when malformed.
bool LireElementClasses(const std::string& texte, bool dansGroupe, TElementClasses& e,
                        bool& coupe, bool& creation, TTablesLues& lues) {
  const std::size_t ouvrante = texte.find('{');
  if (ouvrante != std::string::npos) {
    if (dansGroupe || texte.back() != '}') return false;
    e.Forme = FormeAccolades;
    e.Nom = Couper(Rogner(std::string_view(texte).substr(0, ouvrante)), LargeurGroupe, coupe);
    if (e.Nom.empty()) return false;
    const std::string_view dedans =
        std::string_view(texte).substr(ouvrante + 1, texte.size() - ouvrante - 2);
    std::vector<std::string> composantes;
    if (!Decouper(dedans, SeparateurListeBaseCourante(), composantes)) return false;
    for (const std::string& c : composantes) {
      TElementClasses composante;
      if (!LireElementClasses(c, true, composante, coupe, creation, lues)) return false;
      e.Composantes.push_back(std::move(composante));
    }
    return true;
  }
  LireNomRessource(texte, 3, e.Nom, e.Forme, e.Classe, e.Partition);
  if (e.Forme == FormeClassePartitionPartie) {
    e.Classe = Couper(e.Classe, LargeurClasse, coupe);
    e.Partition = Couper(e.Partition, LargeurPartition, coupe);
    e.Nom = Couper(e.Nom, LargeurPartie, coupe);
    return !e.Classe.empty() && !e.Partition.empty() && !e.Nom.empty();
  }
  e.Nom = Couper(e.Nom, LargeurClasse, coupe);
  bool connu = false;
  if (dansGroupe) {
    TGardePosition garde(WinClasse::Unite());
    lues.Classes = true;
    e.NumeroClasse = ClasseDeNom(e.Nom);
    connu = e.NumeroClasse != 0;
  } else {
    connu = NomConnu(e, lues);
  }
  if (!connu) creation = true;
  return true;
}

int LireClasses(std::string_view texte, std::string_view separateur, TClassesLues& v,
                TTablesLues& lues) {
  v = TClassesLues{};
  v.TableClasses = WinClasse::Unite().Handle();
  v.ModificationClasses = Xi::Modification(v.TableClasses);
  const std::string t = Rogner(texte);
  std::vector<std::string> elements;
  bool coupe = false, creation = false;
  v.MalFormee = !Decouper(t, separateur, elements);
  std::vector<TElementClasses> lus;
  for (std::size_t i = 0; i < elements.size() && !v.MalFormee; ++i) {
    TElementClasses e;
    if (!LireElementClasses(elements[i], false, e, coupe, creation, lues))
      v.MalFormee = true;
    else
      lus.push_back(std::move(e));
  }
  if (!v.MalFormee && !lus.empty())
    v.Elements = std::make_shared<const std::vector<TElementClasses>>(std::move(lus));
  return CodeListe(v.MalFormee, creation, coupe, !t.empty() && t.size() != texte.size());
}

bool MemesElements(std::span<const TElementClasses> a, std::span<const TElementClasses> b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].Forme != b[i].Forme || a[i].Nom != b[i].Nom || a[i].Classe != b[i].Classe ||
        a[i].Partition != b[i].Partition || a[i].NumeroClasse != b[i].NumeroClasse ||
        !MemesElements(a[i].Composantes, b[i].Composantes))
      return false;
  return true;
}

// The classes cells read, by their text, while the tables their names are
// looked up in and the list separator stay as they were: the rows of a
// course, and the courses of one set of classes, repeat the same cell, and
// its reading (a cut, a lookup of every name) costs more than the rest of
// the row's cells together. A cell read again leaves the tables it looked
// into where its lookups leave them: each back on its record.
class TClassesRetenues {
 public:
  int Lire(std::string_view texte, TClassesLues& v) {
    const std::string separateur = SeparateurListeBaseCourante();
    TUniteTable& classes = WinClasse::Unite();
    TUniteTable& groupes = WinGroupe::Unite();
    TUniteTable& parties = WinPartieDeClasse::Unite();
    const TEtat tables{classes.Handle(), groupes.Handle(), parties.Handle(),
                     Xi::Modification(classes.Handle()), Xi::Modification(groupes.Handle()),
                     Xi::Modification(parties.Handle())};
    if (!(tables == etat_) || separateur != separateur_ || lectures_.size() >= kMaximum) {
      lectures_.clear();
      etat_ = tables;
      separateur_ = separateur;
    }
    cle_.assign(texte);
    const auto trouvee = lectures_.find(cle_);
    if (trouvee == lectures_.end()) {
      TLecture lecture;
      lecture.Code = LireClasses(texte, separateur, lecture.Valeur, lecture.Lues);
      v = lecture.Valeur;
      const int code = lecture.Code;
      lectures_.emplace(cle_, std::move(lecture));
      return code;
    }
    const TLecture& lecture = trouvee->second;
#ifdef ZEM_INVARIANTS
    TTablesLues lues;
    const int code = LireClasses(texte, separateur, v, lues);
    ZEM_ASSERT_MSG(code == lecture.Code && v.MalFormee == lecture.Valeur.MalFormee &&
                       MemesElements(v.Liste(), lecture.Valeur.Liste()) &&
                       lues.Classes == lecture.Lues.Classes &&
                       lues.Groupes == lecture.Lues.Groupes &&
                       lues.Parties == lecture.Lues.Parties,
                   "une cellule de classes retenue donne la lecture de la cellule");
#endif
    // Where the lookups leave their tables: on the record each was on.
    const auto revenir = [](bool lue, TUniteTable& u) {
      if (void* h = lue ? u.Handle() : nullptr) Xi::AllerA(h, u.NumeroCourant());
    };
    revenir(lecture.Lues.Parties, parties);
    revenir(lecture.Lues.Groupes, groupes);
    revenir(lecture.Lues.Classes, classes);
    v = lecture.Valeur;
    return lecture.Code;
  }

 private:
  struct TEtat {
    const void* Classes = nullptr;
    const void* Groupes = nullptr;
    const void* Parties = nullptr;
    std::uint64_t ModificationClasses = 0, ModificationGroupes = 0, ModificationParties = 0;
    bool operator==(const TEtat&) const = default;
  };
  struct TLecture {
    TClassesLues Valeur;
    int Code = CodeAccepte;
    TTablesLues Lues;
  };
  // Beyond this many cells with no change of the tables, those kept are
  // dropped and kept again from there.
  static constexpr std::size_t kMaximum = 4096;
  TEtat etat_;
  std::string separateur_;
  std::unordered_map<std::string, TLecture> lectures_;
  std::string cle_;  // the cell being read, its room kept between cells
};

// ---- The rows

struct TLigneCours {
  std::int32_t Duree = 1;
  std::uint8_t Periode = WinFrequence::SemaineAB;
  std::vector<std::string> Professeurs;
  std::string CodeMatiere, LibelleMatiere;
  TClassesLues Classes;
  std::vector<std::string> Salles;
  TDisciplineLue Discipline;
  std::string Alternance;
  std::int32_t Numerateur = 36;
  std::string Modalite;
  bool CoEnseignement = false;
  std::int32_t Ponderation = 1000;
  std::uint8_t Repartition = 0;
  std::int32_t Jour = 0, Heure = 0;  // the places of the week when not placed
};

// What one row of the course named: its teacher's link (0 without a
// teacher), the resources of its other cells, and its own subject,
// alternation and weighting.
struct TLigneDuCours {
  std::uint32_t LienProfesseur = 0, Professeur = 0;
  std::set<std::pair<std::uint8_t, std::uint32_t>> Ressources;
  std::uint32_t Matiere = 0, Alternance = 0, Ponderation = 0;
};

// A resource of a course: its genre and number.
using TCleRessource = std::pair<std::uint8_t, std::uint32_t>;

class TImportCours final : public TGenreImport {
 public:
  std::uint8_t Genre() const override { return TdCours; }

  std::vector<TChampImport> Champs() override {
    TLigneCours& l = l_;
    // The settings read at the start of the run (DebutImport), which its
    // cells do not change: read again at each cell, they cost more than the
    // cells' own reading.
    const TReglagesLecture& reglages = reglages_;
    const auto duree = [&reglages](std::string_view t, std::int32_t& v) {
      const TReglagesLecture& r = reglages;
      // An empty duration is less than one place: it is corrected to one.
      if (RienQueDesBlancs(t)) {
        v = 1;
        return CodeTropPetit;
      }
      return LireDuree(t, 2, 1, v, r.PlacesParJour, r);
    };
    const auto periode = [&reglages](std::string_view t, std::uint8_t& v) {
      return LirePeriode(t, v, reglages);
    };
    const auto alternance = [&reglages](std::string_view t,
                                        std::pair<std::string, std::int32_t>& v) {
      return LireAlternance(t, v.first, v.second, reglages);
    };
    const auto ouiNon = [](std::string_view t, bool& v) {
      return LireMotCle(t, OuiNonOui, OuiNonNon, v);
    };
    const auto ponderation = [&reglages](std::string_view t, std::int32_t& v) {
      return LirePonderation(t, v, reglages);
    };
    const auto repartition = [](std::string_view t, std::uint8_t& v) {
      return LireRepartition(t, v);
    };
    const auto jour = [&reglages](std::string_view t, std::int32_t& v) {
      return LireJour(t, v, reglages);
    };
    const auto heure = [&reglages](std::string_view t, std::int32_t& v) {
      return LireHeure(t, v, reglages);
    };
    const auto discipline = [](std::string_view t, TDisciplineLue& v) {
      return LireDiscipline(t, '+', v.Code, v.Libelle);
    };
    // The classes cell keeps whether it is malformed whatever its message
    // does with its elements: such a row creates nothing.
    TChampImport classes;
    classes.Id = 118;
    classes.Titre = "WinImporCLASSEC";
    classes.Largeur = 18;
    classes.Messages = MessagesClasses;
    classes.Lire = [&l, &retenues = classesRetenues_](std::string_view t, const TMessagesChamp&) {
      return retenues.Lire(t, l.Classes);
    };
    return {
        ChampNumero(112),
        Champ(113, "WinImporDUREEC", 6, l.Duree, duree, MessagesDuree),
        Champ(114, "WinImporPERIODE", 8, l.Periode, periode, MessagesMalForme),
        Champ(115, "WinImportProfesseur", 32, l.Professeurs, Noms(LargeurProfesseur),
              MessagesListe),
        Champ(116, "WinImportCodeMatiere", 7, l.CodeMatiere, Texte(0, 6), MessagesTexte),
        Champ(117, "WinImporMATIEREC", 32, l.LibelleMatiere, Texte(1, 30), MessagesTexte),
        std::move(classes),
        Champ(119, "WinImporSALLEC", 17, l.Salles, Noms(LargeurSalle), MessagesListe),
        Champ(120, "WinImporDISCIPLI", 9, l.Discipline, discipline, MessagesTropLong),
        Champ(121, "WinImporALTC", 4, alternance_, alternance, MessagesAlternance),
        Champ(122, "WinImporMODC", 4, l.Modalite, Texte(0, 2), MessagesTexte),
        Champ(123, "WinImporCoEnseignementC", 1, l.CoEnseignement, ouiNon, MessagesMalForme),
        Champ(124, "WinImporPONDERE", 8, l.Ponderation, ponderation, MessagesPonderation),
        Champ(125, "WinImportRepartition", 7, l.Repartition, repartition, MessagesMalForme),
        Champ(126, "WinImportJour", 10, l.Jour, jour, MessagesJour),
        Champ(127, "WinImportHeure", 10, l.Heure, heure, MessagesHeure),
    };
  }

  void DebutImport(bool) override {
    TParametresImportExport& p = WinImportExport::ParametresImportExport();
    if (p.SeparateurRessources.vue().empty()) p.SeparateurRessources = "+";
    cours_ = 0;
    dernierNumero_ = 0;
    enCours_ = false;
    lignes_.clear();
    liens_.clear();
    groupesAnciens_.clear();
    nonCrees_ = quinzaines_ = placesPrises_ = finDeJournee_ = coEnseignements_ = 0;
    // The settings the lines are read with, once for the run rather than
    // at every line (VerifierReglagesDuParcours).
    LireReglagesBaseCourante(reglages_);
  }

  void DebutDeLigne(bool) override {
    VerifierReglagesDuParcours(reglages_);
    const TReglagesLecture& r = reglages_;
    l_ = TLigneCours{};
    l_.Ponderation = r.PonderationsEnSoixantiemes ? 60 : 1000;
    l_.Jour = l_.Heure = r.PlacesParSemaine;
    alternance_ = {"H", r.DenominateurAlternance};
  }

  void FinDeLigne(bool lecture) override {
    if (RienQueDesBlancs(l_.LibelleMatiere)) {
      IgnorerLigne(lecture, "FicImportErreurLigneIgnoreeMatiereVide");
      return;
    }
    if (l_.Classes.MalFormee) {
      IgnorerLigne(lecture, "FicImportErreurLigneIgnoreeClassesMalFormees");
      return;
    }
    if (l_.Professeurs.empty() && l_.Classes.Liste().empty() && l_.Salles.empty()) {
      IgnorerLigne(lecture, "FicImportErreurLigneIgnoreePasDeRessource");
      return;
    }
    if (lecture || Etat().Ignoree) return;
    const std::int32_t numero = Etat().Numero;
    if (!(enCours_ && numero == dernierNumero_)) {
      Terminer();
      dernierNumero_ = numero;
      enCours_ = true;
      Creer();
    }
    // The rows of a course that could not be made go nowhere.
    if (cours_ == 0) return;
    AjouterLigne();
  }

  void FinImport() override {
    Terminer();
    Trier(TdCours);
    // The classes' subjects follow the courses brought in, so that their
    // pedagogical weights can be given and counted.
    WinInfoPoids::MettreAJourRelationsClasseMatiere(true);
  }

  std::vector<std::pair<std::int32_t, int>> MessageFin() const override {
    return {{Compte(CompteurCours), 11},        {Compte(CompteurDisciplines), 3},
            {Compte(CompteurAlternances), 12},  {Compte(CompteurModalites), 13},
            {Compte(CompteurMatieres), 14},     {Compte(CompteurPonderations), 15},
            {Compte(CompteurProfesseurs), 9},   {Compte(CompteurGroupes), 16},
            {Compte(CompteurClasses), 5},       {Compte(CompteurPartitions), 6},
            {Compte(CompteurParties), 7},       {Compte(CompteurSalles), 17}};
  }

  std::vector<std::pair<std::int32_t, int>> MessageNonFait() const override {
    return {{nonCrees_, MessageCoursNonCrees},
            {quinzaines_, MessageCoursQuinzaineNonPlaces},
            {placesPrises_, MessageCoursPlaceOccupee},
            {finDeJournee_, MessageCoursApresFinDeJournee},
            {coEnseignements_, MessageCoEnseignementsRetires}};
  }

 private:
  // A new course of the row's values, current; none when it cannot be made.
  void Creer() {
    cours_ = 0;
    lignes_.clear();
    liens_.clear();
    groupesAnciens_.clear();
    const std::uint32_t matiere = MatiereImportee(l_.CodeMatiere, l_.LibelleMatiere, 0, false);
    const std::uint32_t ponderation =
        PonderationImportee(l_.Ponderation, UniteTable::NumeroParDefautDe("PONDERATION"));
    calendrier_ = WinCalendrier::NombreDeCalendriers() > 0
                      ? WinCalendrier::NumeroCalendrierDeRang(1)
                      : 0;
    // The open weeks of the course's calendar, those its links take.
    semaines_ = calendrier_ != 0 ? WinPeriode::SemainesDesPeriodesRencontrees(
                                       TypeDomaineHebdomadaire::Intervalle(1, 52), calendrier_)
                                 : TypeDomaineHebdomadaire::Intervalle(1, 52);
    const std::uint32_t discipline =
        DisciplineImportee(l_.Discipline.Code, l_.Discipline.Libelle,
                           UniteTable::NumeroParDefautDe("DISCIPLINE"));
    const std::uint32_t alternance =
        AlternanceImportee(alternance_.first, alternance_.second,
                           UniteTable::NumeroParDefautDe(WinAlternance::NomTable));
    const std::uint32_t modalite =
        ModaliteImportee(l_.Modalite, UniteTable::NumeroParDefautDe("MODALITE"));
    // The course is made with its group identifier (the last one + 1, kept
    // by the table's counter once it is made), rather than made and then
    // written again for it: a course is entered in ten indexes.
    const std::uint32_t identifiant = WinCours::DernierIdentifiantCours() + 1;
    std::uint32_t numeroPrevu = 0;
    const bool cree = matiere != 0 && WinCours::Unite().Creer([&](void* a) {
      TCours& c = *static_cast<TCours*>(a);
      c.StatutCours = WinCours::Enseignement;
      c.EstExtrait = true;
      c.Etat = WinCours::NonPlace;
      c.Parente = WinCours::CoursSimple;
      c.ChoixSemaine = 3;
      c.Place = WinCours::PlaceNonPlace();
      c.DansDomaine = true;
      c.DomaineCours = TypeDomaineHebdomadaire{};
      c.DomainePotentiel = semaines_;
      c.Calendrier = calendrier_;
      c.Duree = l_.Duree;
      c.Periode = l_.Periode;
      c.Discipline = discipline;
      c.Alternance = alternance;
      c.Modalite = modalite;
      c.CoEnseignement = l_.CoEnseignement;
      c.Matiere = matiere;
      c.Ponderation = ponderation;
      c.ModeRepartition = l_.Repartition == 5 ? 0 : l_.Repartition;
      c.IdentifiantCours = identifiant;
      // A simple course heads its own family: made with the number the
      // store gives it, rather than written again by the insert's hook for
      // it (ten indexes). A number not guessed is still written by the hook.
      numeroPrevu = Xi::NumeroAVenir(a);
      c.CoursPere = numeroPrevu;
    });
    if (!cree) {
      ++nonCrees_;
      return;
    }
    cours_ = WinCours::Unite().NumeroCourant();
    ZEM_ASSERT_MSG(cours_ == numeroPrevu && WinCours::Unite().Tampon()->CoursPere == cours_,
                   "un cours importé a le numéro prévu pour son cours père");
    std::uint32_t ident = 0, dernier = 0;
    WinCours::DerniersIdentsCours(ident, dernier);
    WinCours::FixerDerniersIdentsCours(ident, identifiant);
    place_ = WinCours::PlaceNonPlace();
    matiere_ = matiere;
    alternance0_ = alternance;
    ponderation0_ = ponderation;
    premiere_ = {Trouvee(WinMatiere::Unite(), matiere), Trouvee(WinAlternance::Unite(), alternance),
                 Trouvee(WinPonderation::Unite(), ponderation)};
    Compter(CompteurCours);
  }

  // The course's lookup left its table on the record it gave (found or
  // made), where the same lookup made again leaves it.
  static bool Trouvee(TUniteTable& u, std::uint32_t numero) {
    return numero != 0 && u.NumeroCourant() == numero;
  }

  // The link of the course with the resource for the row: the row's own
  // when it named it already; another one when the resource has
  // occurrences left for a new row; else the course's.
  std::uint32_t Lier(std::uint8_t genre, std::uint32_t ressource, TLigneDuCours& ligne) {
    if (ressource == 0) return 0;
    std::vector<std::uint32_t>& liens = liens_[{genre, ressource}];
    const bool nommee = !ligne.Ressources.insert({genre, ressource}).second;
    if (!liens.empty()) {
      TGardePosition garde(WinCours::Unite());
      WinCours::AllerAuCours(cours_);
      const bool plusieurs = (genre == Professeur || genre == Salle) && !nommee &&
                             WinRessourceLibre::OccurrenceRestanteDansCours(genre, ressource);
      if (!plusieurs) return liens.back();
    }
    if (!RCR::CreerRelation(cours_, ressource, genre, semaines_)) return 0;
    liens.push_back(RCR::Unite().NumeroCourant());
    return liens.back();
  }

  // A class, part or group of the classes cell, with the group made of
  // its components when it is new.
  void LierClasses(const TElementClasses& e, TLigneDuCours& ligne, std::uint32_t groupe,
                   bool nouveau) {
    if (e.Forme == FormeAccolades) {
      bool cree = false;
      const std::uint32_t g = GroupeImporte(e.Nom, 0, cree);
      for (const TElementClasses& c : e.Composantes) LierClasses(c, ligne, g, cree);
      if (!cree) groupesAnciens_.insert(g);
      Lier(Groupe, g, ligne);
      return;
    }
    if (e.Forme == FormeClassePartitionPartie) {
      const std::uint32_t classe = ClasseImportee(e.Classe, 0, true);
      const std::uint32_t partition = PartitionImportee(e.Partition, classe, 0);
      const std::uint32_t partie = PartieImportee(e.Nom, classe, partition, 0);
      if (nouveau) AjouterComposante(groupe, WinRelationGroupeComposante::GenrePartie, partie);
      Lier(PartieDeClasse, partie, ligne);
      return;
    }
    // A plain name: the class, else (outside braces) the group or the part
    // of that name, else a new class. The class the cell's reading found by
    // the name is the one a lookup finds while the class table stays as it
    // was: taken without looking the name up a second time.
    std::uint32_t trouvee = l_.Classes.ClassesCommeLues() ? e.NumeroClasse : 0;
    if (trouvee != 0) {
      WinClasse::Unite().AllerA(trouvee);
    } else if (groupe == 0) {
      if (WinClasse::AllerALaClasseDeNom(e.Nom)) {
        trouvee = WinClasse::Unite().NumeroCourant();
      } else if (WinGroupe::AllerAuGroupeDeNom(e.Nom)) {
        groupesAnciens_.insert(WinGroupe::Unite().NumeroCourant());
        Lier(Groupe, WinGroupe::Unite().NumeroCourant(), ligne);
        return;
      } else if (const std::uint32_t partie = PartieDeNom(e.Nom)) {
        Lier(PartieDeClasse, partie, ligne);
        return;
      }
    }
    // The class just found by the name is the one the import's lookup finds:
    // the name is read trimmed and cut to a class's width, and the search
    // again would leave the table as the first one did.
    ZEM_ASSERT_MSG(trouvee == 0 || ClasseImportee(e.Nom, 0, false) == trouvee,
                   "la classe trouvée par son nom est celle que l'import trouve");
    const std::uint32_t classe = trouvee != 0 ? trouvee : ClasseImportee(e.Nom, 0, true);
    if (nouveau) AjouterComposante(groupe, WinRelationGroupeComposante::GenreClasse, classe);
    Lier(Classe, classe, ligne);
  }

  void AjouterLigne() {
    TLigneDuCours ligne;
    // The course's first row gave it its subject, alternation and
    // weighting, each looked up just before: the same lookup again finds
    // the same record and leaves its table on it. A lookup that left its
    // table elsewhere (a default given) is made again.
    const bool premiere = lignes_.empty();
    const auto reprendre = [premiere](bool trouvee, TUniteTable& u, std::uint32_t numero) {
      return premiere && trouvee && u.AllerA(numero);
    };
    ligne.Matiere = reprendre(premiere_.Matiere, WinMatiere::Unite(), matiere_)
                        ? matiere_
                        : MatiereImportee(l_.CodeMatiere, l_.LibelleMatiere, matiere_, false);
    ligne.Alternance =
        reprendre(premiere_.Alternance, WinAlternance::Unite(), alternance0_)
            ? alternance0_
            : AlternanceImportee(alternance_.first, alternance_.second, alternance0_);
    ligne.Ponderation = reprendre(premiere_.Ponderation, WinPonderation::Unite(), ponderation0_)
                            ? ponderation0_
                            : PonderationImportee(l_.Ponderation, ponderation0_);
    for (const std::string& nom : l_.Professeurs) {
      const std::uint32_t p = ProfesseurImporte(nom, 0, true);
      if (const std::uint32_t lien = Lier(Professeur, p, ligne)) {
        ligne.Professeur = p;
        ligne.LienProfesseur = lien;
      }
    }
    // The teacher's own link is not a resource of the row for the
    // precisions.
    for (const TElementClasses& e : l_.Classes.Liste()) LierClasses(e, ligne, 0, false);
    for (const std::string& nom : l_.Salles) Lier(Salle, SalleImportee(nom, 0), ligne);
    // The first row's day and time place the course; a later row without
    // them leaves its place.
    const std::int32_t nonPlace = WinCours::PlaceNonPlace();
    const TReglagesLecture& r = reglages_;
    if (l_.Jour < r.PlacesParSemaine && l_.Heure < r.PlacesParSemaine) place_ = l_.Jour + l_.Heure;
    if (place_ > nonPlace) place_ = nonPlace;
    lignes_.push_back(std::move(ligne));
  }

  // The rows' teachers tied by precisions to what only some of them named.
  void Preciser() {
    // What each teacher link's rows named; what rows without a teacher
    // named is the whole course's.
    std::map<std::uint32_t, std::set<std::pair<std::uint8_t, std::uint32_t>>> parLien;
    std::map<std::uint32_t, std::uint32_t> professeurs;
    std::set<std::pair<std::uint8_t, std::uint32_t>> communs;
    for (const TLigneDuCours& l : lignes_) {
      if (l.LienProfesseur == 0) {
        communs.insert(l.Ressources.begin(), l.Ressources.end());
        continue;
      }
      parLien[l.LienProfesseur].insert(l.Ressources.begin(), l.Ressources.end());
      professeurs[l.LienProfesseur] = l.Professeur;
      // The row's teacher link takes the row's own subject, alternation
      // and weighting when they differ from the course's.
      if (l.Matiere != 0 && l.Matiere != matiere_)
        RCR::ModifierMatiereRelation(l.LienProfesseur, l.Matiere);
      if (l.Alternance != 0 && l.Alternance != alternance0_)
        RCR::ModifierAlternanceRelation(l.LienProfesseur, l.Alternance);
      if (l.Ponderation != 0 && l.Ponderation != ponderation0_)
        RCR::ModifierPonderationRelation(l.LienProfesseur, l.Ponderation);
    }
    if (parLien.size() < 2) return;
    for (const auto& [lien, ressources] : parLien) {
      for (const auto& r : ressources) {
        if (r.first == Professeur || communs.count(r)) continue;
        const bool partout = std::all_of(parLien.begin(), parLien.end(),
                                         [&](const auto& m) { return m.second.count(r) != 0; });
        if (!partout)
          WinPrecision::CreerPrecision(lien, cours_, professeurs[lien], r.second, r.first);
      }
    }
    // A teacher tied to a group is tied to each of its components too, as
    // the links' own check makes it.
    for (const auto& [cle, liens] : liens_) {
      if (cle.first != Groupe) continue;
      for (const std::uint32_t lien : liens)
        if (RCR::Unite().AllerA(lien)) RCR::VerifierPrecisionsGroupeRelationCourante(true, false);
    }
  }

  // A course may not hold a class and one of its parts: a class that a row
  // names takes the place of its parts that another row, or a group's
  // components, brought over the same weeks, as when a class is moved into
  // a course (the group keeps its component through the class). The rows
  // no longer name those parts, so no precision ties a teacher to them.
  void RemplacerPartiesParLeursClasses() {
    for (auto it = liens_.begin(); it != liens_.end();) {
      const TCleRessource cle = it->first;
      ++it;
      if (cle.first == PartieDeClasse)
        RetirerLiensCorriges(cle, &RCR::VerifierPartieEtClasseRelationCourante);
    }
  }

  // The resource's links that the links' check, correcting, deletes are
  // taken off the course's; a resource left with none is no longer named
  // by the rows.
  void RetirerLiensCorriges(const TCleRessource& cle, bool (*verifier)(bool, bool)) {
    std::vector<std::uint32_t>& liens = liens_[cle];
    liens.erase(std::remove_if(liens.begin(), liens.end(),
                               [verifier](std::uint32_t lien) {
                                 return !RCR::Unite().AllerA(lien) || !verifier(true, false);
                               }),
                liens.end());
    if (!liens.empty()) return;
    for (TLigneDuCours& l : lignes_) l.Ressources.erase(cle);
    liens_.erase(cle);
  }

  // A course holding a group holds each of its components (a part, or its
  // class): a row naming a group made before, alone or with other
  // components than its own, gives the course the group and what the row
  // names, and the course is given the components it lacks, as the links'
  // own check gives them (before a class given so takes the place of its
  // parts). A group the row makes is linked with each of its components.
  // The check is left out for a link whose course holds each component
  // already, which it would find so and leave as it is: in a school naming
  // its groups in braces at every course, most of them.
  void CompleterGroupes() {
    for (const std::uint32_t g : groupesAnciens_) {
      const auto it = liens_.find({Groupe, g});
      if (it == liens_.end()) continue;
      for (const std::uint32_t lien : it->second)
        if (RCR::Unite().AllerA(lien) && !ComposantesDansLeCours(*RCR::Unite().Tampon()))
          RCR::VerifierComposantesGroupeRelationCourante(true, false);
    }
  }

  // Whether the course of a group's link holds a link to each of the
  // group's components, the component itself (a part held through its
  // class is left to the check), read where the records are stored: no
  // table's current record moves. Every record of the group's components
  // is read, those the check passes over too, so that a course said to
  // hold them all holds each one the check asks for. The group's
  // components (by genre, then number) and the course's links (by genre,
  // then resource) are read side by side, each index once; were they in
  // another order, a component would only be missed and left to the check.
  static bool ComposantesDansLeCours(const TRelationCoursRessource& lien) {
    namespace RGC = WinRelationGroupeComposante;
    auto l = RCR::Unite().Vue().Depuis(RCR::IndexCours, [&](TRelationCoursRessource& r) {
      r.Cours = lien.Cours;
      r.GenreRessource = Classe;
    });
    for (auto c = RGC::Unite().Vue().Depuis(
             RGC::IndexGroupe, [&](TRelationGroupeComposante& r) { r.Groupe = lien.Ressource; });
         c.Valide() && c->Groupe == lien.Ressource; c.Suivant()) {
      const std::uint8_t genre = c->GenreComposante == RGC::GenreClasse   ? Classe
                                 : c->GenreComposante == RGC::GenrePartie ? PartieDeClasse
                                                                          : RCR::NombreGenres;
      if (genre == RCR::NombreGenres) return false;
      const TCleRessource composante{genre, c->Composante};
      while (l.Valide() && l->Cours == lien.Cours &&
             TCleRessource{l->GenreRessource, l->Ressource} < composante)
        l.Suivant();
      if (!l.Valide() || l->Cours != lien.Cours ||
          TCleRessource{l->GenreRessource, l->Ressource} != composante)
        return false;
    }
    return true;
  }

  // Nor may a course hold two groups sharing a student over the same weeks,
  // which rows naming two groups of the same classes or parts would give it:
  // of two such groups the later made (the higher number) is taken off the
  // course, as the links' own check takes it off, and the rows no longer
  // name it. The groups are walked from the last made, so the first stays.
  void RetirerGroupesPartageantUnEleve() {
    std::vector<TCleRessource> groupes;
    for (const auto& [cle, liens] : liens_)
      if (cle.first == Groupe) groupes.push_back(cle);
    // Every link of the course is one of its rows' (Lier): with one group
    // at most, none shares a student with another.
    if (groupes.size() < 2) return;
    for (auto g = groupes.rbegin(); g != groupes.rend(); ++g)
      RetirerLiensCorriges(*g, &RCR::VerifierElevesCommunsRelationCourante);
  }

  // The course made whole: precisions, co-teaching, and its place when it
  // can take it.
  void Terminer() {
    if (cours_ == 0 || !WinCours::AllerAuCours(cours_)) {
      cours_ = 0;
      return;
    }
    CompleterGroupes();
    RemplacerPartiesParLeursClasses();
    RetirerGroupesPartageantUnEleve();
    if (lignes_.size() > 1) Preciser();
    WinCours::AllerAuCours(cours_);
    const TCours c = *WinCours::Unite().Tampon();
    if (c.CoEnseignement && !WinCours::EstCompatibleCoEnseignementCoursCourant(semaines_)) {
      WinCours::ModifierCoEnseignementCoursCourant(false);
      ++coEnseignements_;
    }
    bool aDesRessources = false;
    for (const auto& [cle, liens] : liens_) aDesRessources |= !liens.empty();
    if (!aDesRessources) {
      // Nothing could be linked to it: it is not kept.
      WinCours::SupprimerCoursCourant(true);
      Compteurs()[static_cast<std::size_t>(CompteurCours)] -= 1;
      ++nonCrees_;
      cours_ = 0;
      return;
    }
    const std::int32_t nonPlace = WinCours::PlaceNonPlace();
    bool place = false;
    if (place_ < nonPlace) {
      const std::int32_t parJour = WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParJour;
      if (c.Periode != WinFrequence::SemaineAB)
        ++quinzaines_;
      else if (parJour > 0 && place_ % parJour + c.Duree > parJour)
        ++finDeJournee_;
      else if (!WinRessourceLibre::PeutPlacerCoursCourant(place_, c.Duree, c.Periode, semaines_))
        ++placesPrises_;
      else
        place = true;
    }
    if (place)
      WinCours::PlacerCoursCourant(WinCours::Pose, true, semaines_, c.Periode, place_);
    else
      WinCours::PlacerCoursCourant(WinCours::NonPlace, true, TypeDomaineHebdomadaire{}, c.Periode,
                                   nonPlace);
    cours_ = 0;
  }

  TLigneCours l_;
  TClassesRetenues classesRetenues_;
  TReglagesLecture reglages_;  // those of the run
  std::pair<std::string, std::int32_t> alternance_{"H", 36};
  // The course being built and what it was made of.
  std::uint32_t cours_ = 0, calendrier_ = 0, matiere_ = 0, alternance0_ = 0, ponderation0_ = 0;
  // Which of those the lookups of the course's making left their table on.
  struct TTrouvees {
    bool Matiere = false, Alternance = false, Ponderation = false;
  } premiere_;
  std::int32_t dernierNumero_ = 0, place_ = 0;
  bool enCours_ = false;
  TypeDomaineHebdomadaire semaines_;
  std::vector<TLigneDuCours> lignes_;
  std::map<TCleRessource, std::vector<std::uint32_t>> liens_;
  // The groups of the course that its rows did not make.
  std::set<std::uint32_t> groupesAnciens_;
  // What the import could not do.
  std::int32_t nonCrees_ = 0, quinzaines_ = 0, placesPrises_ = 0, finDeJournee_ = 0,
               coEnseignements_ = 0;
};

}  // namespace

std::unique_ptr<TGenreImport> CreerImportCours() { return std::make_unique<TImportCours>(); }

void AjouterTextesCours() { Traduction::AjouterTextes(TextesCours); }

}  // namespace zem::WinImpor
