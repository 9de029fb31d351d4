/*
 * Maintains the links between the parts of a class, and takes the pupils out of parts. The bulk
 * command turns the class list's selection into part numbers, resets the links of those parts with
 * the others of their class, gathers the groups and courses that stood in the way, then words a
 * report and extracts what the user picked. The single-link functions share one refusal test with
 * the same obstacles: a common group, or a course in conflict. GererEleves decides whether the
 * bulk command only removes optional links or also creates missing ones. In the gathered pairs, a
 * group or course number of 0 means none.
 */
#include "ui/groups/WinAffPartieDeClasse.h"

#include <algorithm>
#include <set>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinAffRelationRessourceEleve.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/extraction/WinExtra.h"

namespace zem::WinAffPartieDeClasse {

namespace {

// The three LiensInchanges texts carry no final punctuation because RapportLiensNonRetablis
// appends either a full stop or a colon. Keys are matched literally, so a key changes here and at
// its use together.
const Traduction::TTexte TextesAffPartieDeClasse[] = {
    {"WinAffPartieDeClasseConfimerLiens",
     "Rétablir les liens par défaut entre les parties de la sélection ?"},
    {"WinAffPartieDeClasseTousLesLiensRetablis", "Tous les liens ont été rétablis."},
    {"WinAffPartieDeClasseLesLiensPossiblesRetablis", "Les liens possibles ont été rétablis."},
    {"WinAffPartieDeClasseLiensInchanges1",
     "Les parties qu'un groupe réunit restent sans lien"},
    {"WinAffPartieDeClasseLiensInchanges2",
     "Les parties qui ont un cours en commun restent sans lien"},
    {"WinAffPartieDeClasseLiensInchanges",
     "Les parties qu'un groupe réunit ou qui ont un cours en commun restent sans lien"},
    {"WinAffPartieDeClasseExtraireGroupes", "Extraire ces groupes"},
    {"WinAffPartieDeClasseExtrireCours", "Extraire ces cours"},
    {"WinAffPartieDeClasseExtraireGroupesEtCours", "Extraire ces groupes et ces cours"},
    {"WinAffPartieDeClasseEt", "et"},
    {"FicAffLiensLienImpossible2",
     "Ces deux parties ne peuvent pas être liées : un groupe les réunit."},
    {"FicAffLiensLienImpossible", "Ces deux parties ne peuvent pas être liées :"},
    {"FicAffLiensCommun", "elles ont un cours en commun ou en même temps."},
    {"WinAffPartieDeClasseConfimerSuppressionElevesParties",
     "Retirer les élèves de toutes les parties des classes sélectionnées ?"},
    {"WinAffPartieDeClasseConfimerSuppressionElevesParties2",
     "Retirer les élèves des parties sélectionnées ?"},
};

constexpr std::uint8_t GenreClasse = 2, GenrePartie = 3;
// The classes list's kind of the display framework.
constexpr std::uint32_t ListeClasses = 3;

TPartieDeClasse Partie(std::uint32_t numero) {
  TPartieDeClasse p{};
  WinPartieDeClasse::Unite().CopierArticle(numero, &p);
  return p;
}

std::vector<std::uint32_t> PartiesDeLaClasse(std::uint32_t classe) {
  std::vector<std::uint32_t> parties;
  WinPartieDeClasse::ParcourirPartiesDeLaClasse(classe, [&] {
    parties.push_back(WinPartieDeClasse::Unite().NumeroCourant());
    return false;
  });
  return parties;
}

}  // namespace

std::string LibellePartie(std::uint32_t partie, std::uint8_t preference, bool indente,
                          bool dansLaClasse) {
  // Preference 1 gives mode 1 inside the class and 3 outside it; preference 2 gives 0 and 2; any
  // other value gives 0 whatever dansLaClasse says.
  const int mode = preference == 1   ? (dansLaClasse ? 1 : 3)
                   : preference == 2 ? (dansLaClasse ? 0 : 2)
                                     : 0;
  return (indente ? std::string(6, ' ') : std::string()) +
         WinPartieDeClasse::LibellePartieDeClasse(partie, mode);
}

std::vector<std::uint32_t> PartiesDesRessources(
    const std::vector<std::pair<std::uint8_t, std::uint32_t>>& ressources, bool& classes) {
  classes = false;
  // The set gives each part once, ascending, even when a class and one of its parts are both
  // selected.
  std::set<std::uint32_t> parties;
  for (const auto& [genre, numero] : ressources) {
    if (genre == GenreClasse) {
      // Set even for a class without parts, so classes can be true while the result is empty.
      classes = true;
      for (const std::uint32_t p : PartiesDeLaClasse(numero)) parties.insert(p);
    } else if (genre == GenrePartie && WinPartieDeClasse::ExistePartieDeClasse(numero)) {
      parties.insert(numero);
    }
  }
  return {parties.begin(), parties.end()};
}

std::vector<std::uint32_t> PartiesDeLaSelection(bool& classes) {
  const TypeInfosListe& infos = WinAffichage::InfosListe(ListeClasses);
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
  // The selection is numbered from 1. The callback gives number then genre, while the pairs hold
  // genre then number.
  for (std::uint32_t i = 1; i <= infos.Selection.Nombre; ++i) {
    std::uint32_t numero = 0, genre = 0;
    if (infos.ElementVersRessource &&
        infos.ElementVersRessource(infos.Selection.Valeur(i), numero, genre))
      ressources.emplace_back(static_cast<std::uint8_t>(genre), numero);
  }
  return PartiesDesRessources(ressources, classes);
}

bool PartiesSansGroupeNiCoursCommun(std::uint32_t p, std::uint32_t q,
                                    std::vector<TPaireNonRetablie>& paires) {
  namespace A = WinAffRelationRessourceEleve;
  // The list accumulates over many calls, so success is judged by whether this call added to it,
  // not by its being empty.
  const std::size_t avant = paires.size();
  const std::vector<std::uint32_t> gp = A::GroupesDeLaPartie(p), gq = A::GroupesDeLaPartie(q);
  // The search needs gq ascending. Parts 4 and 9 sharing group 2 add {4, 9, 0, 2}, and the loops
  // run on after a first obstacle so that the report can offer them all.
  for (const std::uint32_t g : gp)
    if (std::binary_search(gq.begin(), gq.end(), g)) paires.push_back({p, q, 0, g});
  for (const std::uint32_t c : A::CoursDeLaPartie(p))
    if (A::CoursEnConflitAvecLaPartie(c, q)) paires.push_back({p, q, c, 0});
  return paires.size() == avant;
}

std::vector<TPaireNonRetablie> RetablirLiens(const std::vector<std::uint32_t>& parties,
                                             bool elevesGeres) {
  namespace L = WinRelationPartiesDeClasse;
  std::vector<TPaireNonRetablie> paires;
  TGardePosition garde(WinPartieDeClasse::Unite());
  // When p and q are both in the list, an obstacle between them can be recorded from both sides;
  // RapportLiensNonRetablis folds the two back into one line.
  for (const std::uint32_t p : parties) {
    const TPartieDeClasse partie = Partie(p);
    for (const std::uint32_t q : PartiesDeLaClasse(partie.Classe)) {
      if (q == p) continue;
      if (elevesGeres) {
        // Positioning must come before Tampon is read. Mandatory links stay, nothing is created
        // and paires stays empty in this mode, so the report is the one for full success.
        if (L::ExisteRelationPartiesDeClasse(p, q) && L::AllerALaRelationPartiesDeClasse(p, q) &&
            !L::Unite().Tampon()->Obligatoire)
          L::SupprimerRelationsPartiesDeClasse(p, q);
      } else if (Partie(q).Partition == partie.Partition) {
        L::SupprimerRelationsPartiesDeClasse(p, q);
      } else if (!L::ExisteRelationPartiesDeClasse(p, q) &&
                 PartiesSansGroupeNiCoursCommun(p, q, paires)) {
        // Reached for parts of different partitions, unlinked and without obstacle. The obstacle
        // test comes last in the condition, so pairs already linked are not reported.
        L::CreerRelationsPartiesDeClasse(p, q, false);
      }
    }
  }
  return paires;
}

std::vector<std::uint32_t> GroupesDesPaires(const std::vector<TPaireNonRetablie>& paires) {
  std::set<std::uint32_t> s;
  for (const TPaireNonRetablie& p : paires)
    if (p.Groupe) s.insert(p.Groupe);
  return {s.begin(), s.end()};
}

std::vector<std::uint32_t> CoursDesPaires(const std::vector<TPaireNonRetablie>& paires) {
  std::set<std::uint32_t> s;
  for (const TPaireNonRetablie& p : paires)
    if (p.Cours) s.insert(p.Cours);
  return {s.begin(), s.end()};
}

TRapportLiens RapportLiensNonRetablis(const std::vector<TPaireNonRetablie>& paires) {
  using Traduction::Traduire;
  TRapportLiens r;
  if (paires.empty()) {
    r.Texte = Traduire("WinAffPartieDeClasseTousLesLiensRetablis");
    return r;
  }
  const bool groupes = !GroupesDesPaires(paires).empty();
  const bool cours = !CoursDesPaires(paires).empty();
  // 1 for groups, 2 for courses, 3 for both; the value also indexes the two tables below. Index 0
  // serves no case here, since an entry made by PartiesSansGroupeNiCoursCommun carries a group or
  // a course.
  r.Resultat = (groupes ? 1 : 0) | (cours ? 2 : 0);
  static const char* const inchanges[] = {"", "WinAffPartieDeClasseLiensInchanges1",
                                          "WinAffPartieDeClasseLiensInchanges2",
                                          "WinAffPartieDeClasseLiensInchanges"};
  static const char* const cases[] = {"", "WinAffPartieDeClasseExtraireGroupes",
                                      "WinAffPartieDeClasseExtrireCours",
                                      "WinAffPartieDeClasseExtraireGroupesEtCours"};
  r.CaseACocher = Traduire(cases[r.Resultat]);
  r.Texte = Traduire("WinAffPartieDeClasseLesLiensPossiblesRetablis") + "\n" +
            Traduire(inchanges[r.Resultat]);
  std::set<std::pair<std::uint32_t, std::uint32_t>> vues;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> distinctes;
  for (const TPaireNonRetablie& p : paires) {
    // Ordering the two numbers makes (4, 9) and (9, 4) one key, and a pair with several obstacles
    // counts once too. The vector keeps the order of first meeting.
    const auto cle = std::minmax(p.Partie1, p.Partie2);
    if (vues.insert(cle).second) distinctes.emplace_back(p.Partie1, p.Partie2);
  }
  // Five pairs are still listed one per line; from six on the sentence is closed and the list left
  // out.
  if (distinctes.size() >= 6) {
    r.Texte += ".\n";
    return r;
  }
  r.Texte += " :";
  for (const auto& [a, b] : distinctes)
    r.Texte += "\n\t" + WinPartieDeClasse::LibellePartieDeClasse(a, 2) + " " +
               Traduire("WinAffPartieDeClasseEt") + " " +
               WinPartieDeClasse::LibellePartieDeClasse(b, 2);
  return r;
}

std::string QuestionRetirerEleves(bool classes) {
  return Traduction::Traduire(classes ? "WinAffPartieDeClasseConfimerSuppressionElevesParties"
                                      : "WinAffPartieDeClasseConfimerSuppressionElevesParties2");
}

std::vector<std::uint32_t> AutresPartiesDeLaClasse(std::uint32_t partie) {
  const std::uint32_t classe = Partie(partie).Classe;
  std::vector<std::pair<std::string, std::uint32_t>> noms;
  for (const std::uint32_t p : PartiesDeLaClasse(classe))
    if (p != partie) noms.emplace_back(Partie(p).Nom.str(), p);
  std::sort(noms.begin(), noms.end());
  std::vector<std::uint32_t> v;
  for (const auto& n : noms) v.push_back(n.second);
  return v;
}

namespace {

// Why a new link between two parts is refused (Cree when it is not).
TBascule RefusDuLien(std::uint32_t a, std::uint32_t b) {
  namespace A = WinAffRelationRessourceEleve;
  const std::vector<std::uint32_t> ga = A::GroupesDeLaPartie(a), gb = A::GroupesDeLaPartie(b);
  // Groups are tried first, so two parts with both a common group and a course in conflict give
  // RefusGroupe. Unlike PartiesSansGroupeNiCoursCommun, this stops at the first obstacle.
  for (const std::uint32_t g : ga)
    if (std::binary_search(gb.begin(), gb.end(), g)) return TBascule::RefusGroupe;
  for (const std::uint32_t c : A::CoursDeLaPartie(a))
    if (A::CoursEnConflitAvecLaPartie(c, b)) return TBascule::RefusCours;
  return TBascule::Cree;
}

}  // namespace

bool LienModifiable(std::uint32_t a, std::uint32_t b) {
  namespace L = WinRelationPartiesDeClasse;
  TGardePosition garde(L::Unite());
  // The link may be found under either order of the parts. An existing link answers whether it can
  // be removed, a missing one whether it can be created, matching what BasculerLien would do.
  if (L::AllerALaRelationPartiesDeClasse(a, b) || L::AllerALaRelationPartiesDeClasse(b, a))
    return !L::Unite().Tampon()->Obligatoire;
  return RefusDuLien(a, b) == TBascule::Cree;
}

TBascule BasculerLien(std::uint32_t a, std::uint32_t b, bool signaler) {
  namespace L = WinRelationPartiesDeClasse;
  using Traduction::Traduire;
  {
    TGardePosition garde(L::Unite());
    if (L::AllerALaRelationPartiesDeClasse(a, b) || L::AllerALaRelationPartiesDeClasse(b, a)) {
      // A mandatory link is left alone and told by the result only, even when signaler is true.
      if (L::Unite().Tampon()->Obligatoire) return TBascule::Obligatoire;
      L::SupprimerRelationsPartiesDeClasse(a, b);
      return TBascule::Supprime;
    }
  }
  const TBascule refus = RefusDuLien(a, b);
  // Cree stands for no refusal here, which is why the same variable is also the right result once
  // the link is created.
  if (refus == TBascule::Cree) {
    L::CreerRelationsPartiesDeClasse(a, b, false);
  } else if (signaler) {
    VclDialogue::AfficherMessage(
        true,
        refus == TBascule::RefusGroupe
            ? Traduire("FicAffLiensLienImpossible2")
            : Traduire("FicAffLiensLienImpossible") + "\n" + Traduire("FicAffLiensCommun"),
        {}, gmInformation, BoutonsDeValeur(1u << mdbOk));
  }
  return refus;
}

bool ModifierEstExtraitGroupe(std::uint32_t groupe, bool valeur) {
  if (!WinGroupe::ExisteGroupe(groupe)) return false;
  TGardePosition garde(WinGroupe::Unite());
  if (!WinGroupe::AllerAuGroupe(groupe)) return false;
  TGroupe& g = *WinGroupe::Unite().Tampon();
  // Tested before the default group, so asking that group for the state it already has succeeds;
  // only a real change to it is refused.
  if (g.EstExtrait == valeur) return true;
  if (groupe == WinGroupe::NumeroGroupeParDefaut()) return false;
  g.EstExtrait = valeur;
  return Xi::Modifier(WinGroupe::Unite().Handle());
}

int RetablirLiensEntreParties(const std::function<int(const TRapportLiens&)>& signaler) {
  using Traduction::Traduire;
  bool classes = false;
  const std::vector<std::uint32_t> parties = PartiesDeLaSelection(classes);
  // Counts selected rows, not parts: a selected class without parts still leads to the question.
  if (WinAffichage::InfosListe(ListeClasses).Selection.Nombre == 0) return 0;
  if (VclDialogue::AfficherMessage(WinParametreUtilisateur::Parametres().Confirmer,
                                   Traduire("WinAffPartieDeClasseConfimerLiens"), {},
                                   gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return 0;
  const std::vector<TPaireNonRetablie> paires =
      RetablirLiens(parties, WinPreference::InfosBaseCourante().GererEleves != 0);
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  const TRapportLiens rapport = RapportLiensNonRetablis(paires);
  if (rapport.Resultat == 0) {
    VclDialogue::AfficherMessage(true, rapport.Texte, {}, gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
    return 0;
  }
  // Without a callback the report is not shown and nothing is extracted, though the links are
  // already reset.
  const int resultat = signaler ? signaler(rapport) : 0;
  if (resultat & 1) {
    // Flags are cleared on all groups before the reported ones are set, so those alone remain
    // extracted, apart from the default group, whose flag is left as it was.
    WinGroupe::ParcourirGroupes(0, [] {
      ModifierEstExtraitGroupe(WinGroupe::Unite().NumeroCourant(), false);
      return false;
    });
    for (const std::uint32_t g : GroupesDesPaires(paires)) ModifierEstExtraitGroupe(g, true);
  }
  if (resultat & 2) {
    WinExtra::DefinirExtractionTousCours(false);
    const std::vector<std::uint32_t> cours = CoursDesPaires(paires);
    WinExtra::ExtraireListeCours(cours);
  }
  if (resultat != 0) WinAffichage::ActualiserAffichage(true, 0, 0, 0);
  // The courses extracted are shown in the course list, the groups alone in
  // the groups list (which keeps to the extracted groups).
  if (resultat & 2) {
    WinExtra::AfficherCoursExtraits(true, 0);
  } else if (resultat & 1) {
    // Existe is asked before Instance, and the cast gives null when the application is of another
    // type; the flags are then set but no list opens.
    auto* a = TApplicationCorvane::Existe()
                  ? dynamic_cast<TApplicationZem*>(TApplicationCorvane::Instance())
                  : nullptr;
    if (a && a->GroupesDeTravail()) a->AfficherAffichage("ZEM", "GROUPE", 0, "");
  }
  return resultat;
}

void RetirerElevesDesPartiesSelectionnees() {
  bool classes = false;
  const std::vector<std::uint32_t> parties = PartiesDeLaSelection(classes);
  if (parties.empty()) return;
  if (VclDialogue::AfficherMessage(true, QuestionRetirerEleves(classes), {}, gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return;
  // The list has to be initialised before the first AjouterEnFin and freed after use; there is no
  // early return between the two.
  TListeNumeros liste{};
  Traces::InitialiserListe(liste);
  for (const std::uint32_t p : parties) Traces::AjouterEnFin(p, liste);
  WinRelationRessourceEleve::RetirerElevesDesParties(liste);
  Traces::LibererListe(liste);
  WinAffichage::ActualiserAffichage(true, 0, 0, 0);
}

void Initialiser() { Traduction::AjouterTextes(TextesAffPartieDeClasse); }
void Finaliser() {}

}  // namespace zem::WinAffPartieDeClasse
