// The lookups of the records an imported row names, and their creation
// (WinImpor.h).

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/text/WinImpor.h"
#include "framework/Assertion.h"
#include "framework/TexteLocale.h"
#include "model/courses/WinAlternance.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinStatut.h"
#include "model/relations/WinVille.h"
#include "model/resources/NomenclatureProf.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinFonctionProf.h"
#include "model/resources/WinGrade.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinLieu.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinModaliteAffectation.h"
#include "model/resources/WinModaliteService.h"
#include "model/resources/WinNatureSupport.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/Xi.h"

namespace zem::WinImpor {

namespace {

// Genres of the resource lists.
constexpr std::uint8_t ListeProfesseurs = 0, ListeGroupes = 1, ListeClasses = 2,
                       ListeParties = 3, ListeSalles = 4;

// Turns the names found in imported rows into record numbers, making the record when its table
// lacks it. The usual path trims the name and cuts it to the width of its field, gives the default
// back for an empty one, then has TrouverOuCreer search, create and count. Numbers are read from
// the current record of a table, so a function that searches or creates has to leave its table on
// the record it means. Levels, titles of persons and MefDeFormation are looked up but never made.
// New teachers, groups, classes, parts and rooms also pass through RessourceCreee.
std::string Coupe(std::string_view texte, std::size_t n) {
  return std::string(texte.substr(0, n));
}

// A name as a table holds it: without blanks at its ends, cut to its width,
// and without the blanks the cut leaves at its end (Rogner(Coupe(Rogner(nom),
// largeur))), the one text made at the end rather than three on the way:
// each name an import row gives is looked up so.
std::string NomRogne(std::string_view nom, std::size_t largeur) {
  // For a width of 3, "  AB CD" is trimmed to "AB CD", cut to "AB " and trimmed again to "AB".
  std::string n(SansBlancsAuxBouts(SansBlancsAuxBouts(nom).substr(0, largeur)));
  ZEM_ASSERT_MSG(n == Rogner(Coupe(Rogner(nom), largeur)),
                 "un nom rogné et coupé d'un coup est celui des trois pas");
  return n;
}

// The record the lookup finds (current), else the one the creation makes
// (current, counted), else the default.
std::uint32_t TrouverOuCreer(TUniteTable& unite, const std::function<bool()>& trouver,
                             const std::function<bool()>& creer, TCompteur compteur,
                             std::uint32_t defaut) {
  // Both functions answer through the position of the table, so each must leave it on the record
  // found or made before it returns true.
  if (trouver()) return unite.NumeroCourant();
  // An empty creer asks for a lookup only. The count comes after a creation that succeeded, so
  // records found and failed creations are not counted.
  if (!creer || !creer()) return defaut;
  Compter(compteur);
  return unite.NumeroCourant();
}

std::uint32_t NomenclatureImportee(NomenclatureProf::TUnite& unite, std::string_view nom,
                                   TCompteur compteur, std::uint32_t defaut) {
  // Cut but not trimmed, and with no test for an empty name: the lookup gets what the caller
  // gives, up to 25 characters.
  const std::string n = Coupe(nom, 25);
  return TrouverOuCreer(
      unite, [&] { return NomenclatureProf::AllerALibelle(unite, n); },
      [&] { return NomenclatureProf::Creer(unite, n); }, compteur, defaut);
}

// The words of a text separated by blanks (a run of blanks counts as one).
std::vector<std::string> Mots(std::string_view texte) {
  std::vector<std::string> mots;
  std::string mot;
  for (const char c : texte) {
    // Without the cast, an accented ANSI letter would be negative where char is signed and would
    // pass for a blank.
    if (static_cast<unsigned char>(c) <= ' ') {
      if (!mot.empty()) mots.push_back(std::move(mot));
      // The word may just have been moved away; clear puts it back in a known state for the next
      // one.
      mot.clear();
    } else {
      mot.push_back(c);
    }
  }
  if (!mot.empty()) mots.push_back(std::move(mot));
  return mots;
}

// The end a is excluded and capped by the number of words, so npos means up to the last word.
std::string Joindre(const std::vector<std::string>& mots, std::size_t de, std::size_t a) {
  std::string r;
  for (std::size_t i = de; i < std::min(a, mots.size()); ++i) {
    if (!r.empty()) r.push_back(' ');
    r.append(mots[i]);
  }
  return r;
}

}  // namespace

void RessourceCreee(std::uint8_t genre) {
  // Indexed by the Liste constants, so the order must follow them. Parts of classes have no table
  // here: for them, as for a genre of 5 or more, the extraction is skipped and only the list is
  // refreshed.
  TUniteTable* const tables[] = {&WinProfesseur::Unite(), &WinGroupe::Unite(), &WinClasse::Unite(),
                                 nullptr, &WinSalle::Unite()};
  TUniteTable* table = genre < std::size(tables) ? tables[genre] : nullptr;
  if (table && WinParametreUtilisateur::Services.DefinirExtraction)
    WinParametreUtilisateur::Services.DefinirExtraction(table->Nom(), true);
  if (Services.ActualiserListeRessource) Services.ActualiserListeRessource(genre);
}

std::uint32_t CreerMatiereImportee(std::string_view code, std::string_view libelle) {
  if (!WinMatiere::CreerMatiere(code, libelle)) return 0;
  // Kept at once, as making the constraint below may move the subject table. AllerALaMatiere then
  // makes the new subject current again on return.
  const std::uint32_t n = WinMatiere::Unite().NumeroCourant();
  Compter(CompteurMatieres);
  if (WinParametreUtilisateur::Services.DefinirExtraction)
    WinParametreUtilisateur::Services.DefinirExtraction(WinMatiere::Unite().Nom(), true);
  // A subject with itself: not twice the same day, for the whole school and
  // every class.
  WinContrainteMatiereClasse::CreerContrainteMatieresToutesClasses(
      n, n, WinContrainteMatiereClasse::MemeJournee);
  WinMatiere::AllerALaMatiere(n);
  return n;
}

std::uint32_t CreerClasseImportee(std::string_view nom) {
  if (!WinClasse::CreerClasse(nom)) return 0;
  const std::uint32_t n = WinClasse::Unite().NumeroCourant();
  Compter(CompteurClasses);
  // The new class takes the calendar of rank 1. When there is none, it keeps what CreerClasse gave
  // it.
  if (WinCalendrier::NombreDeCalendriers() > 0)
    if (const std::uint32_t c = WinCalendrier::NumeroCalendrierDeRang(1))
      WinClasse::ModifierCalendrierClasse(n, c);
  // Placed before RessourceCreee so that the refresh runs with the new class current, and again
  // after it, as the refresh calls a service that may move the table.
  WinClasse::AllerALaClasse(n);
  RessourceCreee(ListeClasses);
  WinClasse::AllerALaClasse(n);
  return n;
}

std::uint32_t MatiereImportee(std::string_view codeLu, std::string_view libelleLu,
                              std::uint32_t defaut, bool parLibelle) {
  // Cut first and trimmed after, the reverse of NomRogne: the code "  ABCDEF" gives "ABCD", as its
  // two leading blanks count among the six characters.
  std::string code(SansBlancsAuxBouts(codeLu.substr(0, 6))),
      libelle(SansBlancsAuxBouts(libelleLu.substr(0, 30)));
  ZEM_ASSERT_MSG(code == Rogner(Coupe(codeLu, 6)) && libelle == Rogner(Coupe(libelleLu, 30)),
                 "un code et un libellé coupés puis rognés d'un coup");
  if (code.empty() && libelle.empty()) return defaut;
  if (libelle.empty()) libelle = code;
  // Without a code, "Histoire" gets "HISTOI", and "Latin grec" gets "LATIN " trimmed to "LATIN".
  if (code.empty()) code = Rogner(Coupe(MajusculesAnsi(libelle), 6));
  // The exact pair is tried first, so that it wins over a subject that shares only the code or
  // only the label. parLibelle then picks which of the two is enough alone.
  if (WinMatiere::AllerALaMatiereDeLibelleEtCode(libelle, code) ||
      (parLibelle ? WinMatiere::AllerALaMatiereDeLibelle(libelle)
                  : WinMatiere::AllerALaMatiereDeCode(code)))
    return WinMatiere::Unite().NumeroCourant();
  // CreerMatiereImportee counts the subject itself; going through TrouverOuCreer with it would
  // count the subject twice.
  const std::uint32_t n = CreerMatiereImportee(code, libelle);
  return n != 0 ? n : defaut;
}

std::uint32_t ProfesseurImporte(std::string_view nomComplet, std::uint32_t defaut, bool creer) {
  const std::string texte = Rogner(nomComplet);
  if (texte.empty()) return defaut;
  // Every split is looked up as the teacher table holds a name and a first
  // name: cut to their fields, so that each try costs the same whatever
  // the length of the text.
  constexpr std::size_t LargeurNom = 30, LargeurPrenom = 16;
  // Shared by all the tries: when none succeeds, they hold the last pair tried, and that pair is
  // the one created.
  std::string nom, prenom;
  const auto trouver = [&](std::string_view n, std::string_view p) {
    // Cut, then trimmed, in the texts of the try before.
    nom.assign(SansBlancsAuxBouts(n.substr(0, LargeurNom)));
    prenom.assign(SansBlancsAuxBouts(p.substr(0, LargeurPrenom)));
    ZEM_ASSERT_MSG(nom == Rogner(Coupe(n, LargeurNom)) && prenom == Rogner(Coupe(p, LargeurPrenom)),
                   "un nom et un prénom coupés puis rognés d'un coup");
    return WinProfesseur::AllerAuProfesseurDeNom(nom, prenom);
  };
  bool trouve = false;
  // A slash settles the split, so there is a single try: the name before the first slash, the
  // first name after it.
  const std::size_t barre = texte.find('/');
  if (barre != std::string::npos) {
    trouve = trouver(Joindre(Mots(std::string_view(texte).substr(0, barre)), 0, std::string::npos),
                     Joindre(Mots(std::string_view(texte).substr(barre + 1)), 0, std::string::npos));
  } else {
    // One word of name first, then two..., the rest being the first name;
    // the last try is the whole text as name, without first name.
    const std::string tout = Joindre(Mots(texte), 0, std::string::npos);
    // "A B C" is tried as A with first name B C, then A B with C, then A B C with none. When
    // nothing is found, this last form is the one created: without a slash, a new teacher gets the
    // whole text as name, cut to 30 characters, and no first name.
    for (std::size_t blanc = tout.find(' '); !trouve; blanc = tout.find(' ', blanc + 1)) {
      if (blanc == std::string::npos) {
        trouve = trouver(tout, "");
        break;
      }
      trouve = trouver(std::string_view(tout).substr(0, blanc),
                       std::string_view(tout).substr(blanc + 1));
    }
  }
  // A text that begins with a slash leaves no name to create a teacher by.
  if (nom.empty()) return defaut;
  // The search is already done and the table stands on the teacher found, so the lookup only hands
  // over its result. Another search of teachers between the two would change the number returned.
  return TrouverOuCreer(
      WinProfesseur::Unite(), [&] { return trouve; },
      creer ? std::function<bool()>([&] {
        if (!WinProfesseur::CreerProfesseur(nom, prenom)) return false;
        RessourceCreee(ListeProfesseurs);
        return true;
      })
            : std::function<bool()>(),
      CompteurProfesseurs, defaut);
}

std::uint32_t ClasseImportee(std::string_view nom, std::uint32_t defaut, bool creer) {
  const std::string n = NomRogne(nom, 16);
  if (n.empty()) return defaut;
  if (WinClasse::AllerALaClasseDeNom(n)) return WinClasse::Unite().NumeroCourant();
  if (!creer) return defaut;
  // The creation counts the class itself, which is why TrouverOuCreer is not used here either.
  const std::uint32_t c = CreerClasseImportee(n);
  return c != 0 ? c : defaut;
}

std::uint32_t PartitionImportee(std::string_view nom, std::uint32_t classe, std::uint32_t defaut) {
  const std::string n = NomRogne(nom, 12);
  // The name is searched within its class, so the same name in two classes means two partitions.
  // Without a class the default comes back.
  if (n.empty() || classe == 0) return defaut;
  return TrouverOuCreer(
      WinPartition::Unite(), [&] { return WinPartition::AllerALaPartitionDeNom(classe, n); },
      [&] { return WinPartition::CreerPartition(n, classe, false); }, CompteurPartitions, defaut);
}

std::uint32_t PartieImportee(std::string_view nom, std::uint32_t classe, std::uint32_t partition,
                             std::uint32_t defaut) {
  const std::string n = NomRogne(nom, 16);
  // The search uses only the partition and the class serves the creation, yet both are required
  // even for a part that exists.
  if (n.empty() || classe == 0 || partition == 0) return defaut;
  return TrouverOuCreer(
      WinPartieDeClasse::Unite(),
      [&] { return WinPartieDeClasse::AllerALaPartieDeClasseDeNom(partition, n); },
      [&] {
        if (!WinPartieDeClasse::CreerPartieDeClasse(n, classe, partition, false)) return false;
        RessourceCreee(ListeParties);
        return true;
      },
      CompteurParties, defaut);
}

std::uint32_t GroupeImporte(std::string_view nom, std::uint32_t defaut, bool& cree) {
  // Reset first, so that it is true on return only for a group made by this call, and false for
  // one found, an empty name or a failed creation.
  cree = false;
  const std::string n = NomRogne(nom, 16);
  if (n.empty()) return defaut;
  return TrouverOuCreer(
      WinGroupe::Unite(), [&] { return WinGroupe::AllerAuGroupeDeNom(n); },
      [&] {
        if (!WinGroupe::CreerGroupe(n)) return false;
        RessourceCreee(ListeGroupes);
        cree = true;
        return true;
      },
      CompteurGroupes, defaut);
}

std::uint32_t SalleImportee(std::string_view nom, std::uint32_t defaut) {
  const std::string n = NomRogne(nom, 15);
  if (n.empty()) return defaut;
  return TrouverOuCreer(
      WinSalle::Unite(), [&] { return WinSalle::AllerALaSalleDeNom(n); },
      [&] {
        if (!WinSalle::CreerSalle(n)) return false;
        RessourceCreee(ListeSalles);
        return true;
      },
      CompteurSalles, defaut);
}

std::uint32_t MefImportee(std::string_view code1, std::string_view code2,
                          std::string_view libelle, bool& cree, std::uint32_t defaut,
                          std::string_view libelleLong) {
  cree = false;
  const std::string c1 = NomRogne(code1, 6), c2 = NomRogne(code2, 5);
  // The pair of codes is the key, and only the first is required: "A1" alone and "A1" with "2" are
  // searched as two different formations.
  if (c1.empty()) return defaut;
  return TrouverOuCreer(
      WinMEF::Unite(), [&] { return WinMEF::AllerAuMEFDeCodes(c1, c2); },
      [&] {
        // An empty short label falls back on the first code. The labels serve a creation only: a
        // formation found keeps its own.
        const std::string l = Rogner(libelle).empty() ? c1 : Rogner(libelle);
        if (!WinMEF::CreerMEF(c1, c2, Coupe(l, 6), Coupe(Rogner(libelleLong), 40), false))
          return false;
        cree = true;
        return true;
      },
      CompteurMefs, defaut);
}

std::uint32_t MefDeFormation(std::string_view texte, std::uint32_t defaut) {
  const std::string t = Rogner(texte);
  if (t.empty()) return defaut;
  if (WinMEF::AllerAuMEFDeLibelleLong(Coupe(t, 40))) return WinMEF::Unite().NumeroCourant();
  // "3EME1" is tried as 3 with EME1, 3E with ME1, and so on to 3EME with 1, then 3EME1 with an
  // empty second code. The first pair found wins, so a shorter first code is preferred. Past six
  // characters the first code no longer grows, because of its cut, while the second keeps sliding
  // along the text.
  for (std::size_t i = 1; i <= t.size(); ++i) {
    const std::string c1 = Rogner(Coupe(std::string_view(t).substr(0, i), 6));
    const std::string c2 = Rogner(Coupe(std::string_view(t).substr(i), 5));
    if (!c1.empty() && WinMEF::AllerAuMEFDeCodes(c1, c2)) return WinMEF::Unite().NumeroCourant();
  }
  return defaut;
}

std::uint32_t NiveauImporte(std::string_view nom, std::uint32_t defaut) {
  const std::string n = NomRogne(nom, 10);
  if (n.empty()) return defaut;
  // The default is the only sign of an unknown level: Niveau() in the shared header passes 0 and
  // treats a 0 that comes back as a malformed cell.
  return WinNiveau::AllerAuNiveauDeLibelle(n) ? WinNiveau::Unite().NumeroCourant() : defaut;
}

std::uint32_t DisciplineImportee(std::string_view code, std::string_view libelle,
                                 std::uint32_t defaut) {
  const std::string c = NomRogne(code, 8);
  if (c.empty()) return defaut;
  return TrouverOuCreer(
      WinDiscipline::Unite(), [&] { return WinDiscipline::AllerALaDisciplineDeNom(c); },
      [&] {
        if (!WinDiscipline::CreerDiscipline(c)) return false;
        const std::string l = NomRogne(libelle, 15);
        // Written on the current discipline, hence right after its creation. A discipline found by
        // its code keeps its label, whatever the row says.
        if (!l.empty()) WinDiscipline::ModifierLibelleDisciplineCourante(l);
        return true;
      },
      CompteurDisciplines, defaut);
}

std::uint32_t StatutImporte(std::string_view nom, std::uint32_t defaut) {
  const std::string n = NomRogne(nom, 50);
  if (n.empty()) return defaut;
  return TrouverOuCreer(
      WinStatut::Unite(), [&] { return WinStatut::AllerAuStatutDeLibelle(n); },
      [&] { return WinStatut::CreerStatut(n, WinStatut::StatutProvisoire, false); },
      CompteurStatuts, defaut);
}

std::uint32_t AlternanceImportee(std::string_view nom, std::int32_t numerateur,
                                 std::uint32_t defaut) {
  const std::string n = NomRogne(nom, 3);
  if (n.empty()) return defaut;
  // A new alternation is tied to no period yet: it has the weeks of none,
  // as every alternation has those of its periods, and a weight the
  // base's denominator holds.
  const std::int32_t d = WinPreference::InfosBaseCourante().DenominateurAlternance;
  // With a denominator of 36, a numerator of 40 becomes 36 and -1 becomes 0. A denominator of 0 or
  // less gives way to 36, which also keeps the upper bound above the lower one, as std::clamp
  // requires. An alternation found keeps its own weight.
  const std::int32_t poids = std::clamp(numerateur, 0, d > 0 ? d : 36);
  return TrouverOuCreer(
      WinAlternance::Unite(), [&] { return WinAlternance::AllerALAlternanceDeCode(n); },
      [&] {
        return WinAlternance::CreerAlternance(n, static_cast<std::uint32_t>(poids),
                                              WinAlternance::ToutesLesSemaines,
                                              TypeDomaineHebdomadaire{});
      },
      CompteurAlternances, defaut);
}

std::uint32_t ModaliteImportee(std::string_view code, std::uint32_t defaut) {
  const std::string n = NomRogne(code, 2);
  if (n.empty()) return defaut;
  return TrouverOuCreer(
      WinModalite::Unite(), [&] { return WinModalite::AllerALaModaliteDeCode(n); },
      [&] { return WinModalite::CreerModalite(0, n, ""); }, CompteurModalites, defaut);
}

std::uint32_t PonderationImportee(std::int32_t valeur, std::uint32_t defaut) {
  // No value stands for an absent weight: 0 is searched and, if need be, created like any other.
  // The caller has to set its default weight beforehand, as TImportMefs does in DebutDeLigne.
  return TrouverOuCreer(
      WinPonderation::Unite(), [&] { return WinPonderation::AllerALaPonderationDeValeur(valeur); },
      [&] { return WinPonderation::CreerPonderation(valeur, false); }, CompteurPonderations,
      defaut);
}

std::uint32_t GradeImporte(std::string_view nom, std::uint32_t defaut) {
  return NomenclatureImportee(WinGrade::Unite(), nom, CompteurGrades, defaut);
}
std::uint32_t FonctionImportee(std::string_view nom, std::uint32_t defaut) {
  return NomenclatureImportee(WinFonctionProf::Unite(), nom, CompteurFonctions, defaut);
}
std::uint32_t NatureSupportImportee(std::string_view nom, std::uint32_t defaut) {
  return NomenclatureImportee(WinNatureSupport::Unite(), nom, CompteurNaturesSupport, defaut);
}
std::uint32_t ModaliteAffectationImportee(std::string_view nom, std::uint32_t defaut) {
  return NomenclatureImportee(WinModaliteAffectation::Unite(), nom, CompteurModalitesAffectation,
                              defaut);
}
std::uint32_t ModaliteServiceImportee(std::string_view nom, std::uint32_t defaut) {
  return NomenclatureImportee(WinModaliteService::Unite(), nom, CompteurModalitesService, defaut);
}

std::uint32_t CiviliteImportee(std::string_view abreviation, std::uint32_t defaut) {
  if (defaut == 0) defaut = WinCivilite::NumeroCiviliteParDefaut();
  // A default of 0 has just been replaced by the default title of the base. A number that names no
  // title falls to 0, so the result is an existing title or 0.
  if (!WinCivilite::ExisteCivilite(defaut)) defaut = 0;
  const std::string a = NomRogne(abreviation, 5);
  if (!a.empty() && WinCivilite::AllerALaCiviliteDeLibelle(a))
    return WinCivilite::Unite().NumeroCourant();
  return defaut;
}

std::uint32_t LieuImporte(std::string_view nom, std::uint32_t defaut) {
  const std::string n = NomRogne(nom, 30);
  if (n.empty()) return defaut;
  const auto trouver = [&] {
    TLieu* l = WinLieu::Unite().Tampon();
    if (!l) return false;
    // The buffer is both the key and the answer: it is reset, given the label to search, then read
    // back as the record the search stopped on.
    WinLieu::Unite().Initialiser(l);
    l->Libelle = n;
    Xi::Chercher(l, WinLieu::IndexLibelle);
    // Xi::Statut is shared by the searches, so it is read before any other one runs. When "Lab" is
    // not found and the next label is "Laboratoire", that place is taken and none is made. Only
    // this one next record is looked at, and case does not count in the comparison.
    if (Xi::Statut == Xi::StatutTrouve) return true;
    // The next name in order, when it begins with the name given.
    return Xi::Statut == Xi::StatutAutreCle &&
           MajusculesAnsi(l->Libelle.vue()).starts_with(MajusculesAnsi(n));
  };
  return TrouverOuCreer(
      WinLieu::Unite(), trouver, [&] { return WinLieu::CreerLieu(n); }, CompteurLieux, defaut);
}

std::uint32_t RegimeImporte(std::string_view nom, std::uint32_t defaut) {
  const std::string n = NomRogne(nom, 40);
  if (n.empty()) return defaut;
  return TrouverOuCreer(
      WinRegime::Unite(), [&] { return WinRegime::AllerAuRegimeDeLibelleLong(n); },
      [&] { return WinRegime::CreerRegime(n); }, CompteurRegimes, defaut);
}

std::uint32_t PaysImporte(std::string_view texte, std::uint32_t defaut) {
  const std::string n = NomRogne(texte, 30);
  if (n.empty()) return defaut;
  // The nationality is tried before the name of the country, so it wins when the text fits both.
  return TrouverOuCreer(
      WinPays::Unite(),
      [&] { return WinPays::AllerAuPaysDeNationalite(n) || WinPays::AllerAuPaysDeNom(n); },
      [&] { return WinPays::CreerPays(n, n, ""); }, CompteurPays, defaut);
}

std::uint32_t VilleImportee(std::string_view nom, std::uint32_t defaut) {
  const std::string n = NomRogne(nom, 30);
  if (n.empty()) return defaut;
  return TrouverOuCreer(
      WinVille::Unite(), [&] { return WinVille::AllerALaVilleDeLibelle(n); },
      [&] { return WinVille::CreerVille(n); }, CompteurVilles, defaut);
}

std::uint32_t ResponsableImporte(const TResponsableLu& lu, std::uint32_t civilite,
                                 std::uint32_t ville, std::uint32_t defaut) {
  namespace R = WinResponsable;
  const std::string nom = NomRogne(lu.Nom, 20);
  const std::string prenoms = NomRogne(lu.Prenoms, 25);
  const std::string adresse = NomRogne(lu.Adresse1, 25);
  // The name and the first address line are required parts of the key; the first names may be
  // empty.
  if (nom.empty() || adresse.empty()) return defaut;
  const std::uint32_t r = TrouverOuCreer(
      R::Unite(), [&] { return R::AllerAuResponsableDeCle(nom, prenoms, adresse, civilite); },
      [&] { return R::CreerResponsable(nom, prenoms, adresse, civilite); }, CompteurResponsables,
      defaut);
  // A record found is updated just like one made. When the number is the default itself, whether
  // as a fallback or because the search led to it, nothing is written to that record.
  if (r == 0 || r == defaut || !R::AllerAuResponsable(r)) return r;
  // These values are passed on even when the row leaves them empty, unlike the telephones below,
  // where an empty cell leaves the number on record alone.
  R::ModifierAdresse2ResponsableCourant(lu.Adresse2);
  R::ModifierCodePostalResponsableCourant(lu.CodePostal);
  R::ModifierVilleResponsableCourant(ville);
  R::ModifierEMailResponsableCourant(Coupe(lu.EMail, 50));
  if (!lu.Telephone.empty()) R::ModifierTelephoneResponsableCourant(lu.Telephone);
  if (!lu.TelephonePortable.empty())
    R::ModifierTelephonePortableResponsableCourant(lu.TelephonePortable);
  if (!lu.AutreTelephone.empty()) R::ModifierAutreTelephoneResponsableCourant(lu.AutreTelephone);
  R::ModifierAvecSMSResponsableCourant(lu.AvecSMS);
  // The changes above apply to the current record; going back to r leaves the table on the record
  // whose number is returned.
  R::AllerAuResponsable(r);
  return r;
}

}  // namespace zem::WinImpor
