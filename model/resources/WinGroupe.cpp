/*
 * Declares the GROUPE table (setters, references, file layouts, indexes, deletion cascade) and
 * builds on it the searches, walks and checks that work on its current record. Most routines read
 * the group through Unite().Tampon(), so a group has to be made current first. Walk actions answer
 * false to go on and true to stop, and a walk answers true when it was stopped. The contract
 * routines derive a contract from the GEP divisions of the classes a group reaches, then compare,
 * repair or report. Other tables are reached by name or through Services, which Initialiser resets
 * before filling.
 */
#include "model/resources/WinGroupe.h"

#include <algorithm>
#include <utility>

#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/WinTranslation.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinContrat.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinRessource.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinGroupe {

namespace {

using G = TGroupe;

// What this table reads of the classes (their table is built beside this
// one and known by name here): the fields behind the setters of a class's
// level, GEP division and establishment.
constexpr const char* Classes = "CLASSE";
// These must stay equal to the setter codes of the class table: they are plain numbers here, and
// no compile-time check ties them to it.
constexpr std::uint8_t ChampNiveauClasse = 0x14, ChampDivisionGEPClasse = 0x1A,
                       ChampEtablissementClasse = 0x1E;
// Of a GEP group: its name (dump field 4).
constexpr int NomGroupeGEP = 4;

// The empty name is the only mark of the default group, so no other group may be given one.
bool EstParDefaut(const G& g) { return g.Nom.empty(); }

std::uint32_t ContratParDefaut() { return UniteTable::NumeroParDefautDe("CONTRAT"); }

// The contract whose code is "3" (0 when there is none).
std::uint32_t ContratDeCode3() { return Services.ContratDeCode3 ? Services.ContratDeCode3() : 0; }

// The value of a class's field behind one of its setters.
std::uint32_t ValeurClasse(std::uint32_t classe, std::uint8_t champ) {
  // A class table that is not built gives 0, the same answer as a field holding 0; callers cannot
  // tell the two apart.
  TUniteTable* classes = UniteTable::Trouver(Classes);
  return classes ? static_cast<std::uint32_t>(classes->ValeurDuModificateur(classe, champ)) : 0;
}

// The classes the current group reaches, each made current.
bool ParcourirClasses(const std::function<bool(std::uint32_t classe)>& action) {
  // True means that the action stopped the walk. No current group, no class table and a walk run
  // to its end all answer false, so a caller that must know whether a class was seen has to note
  // it in its action.
  if (Unite().NumeroCourant() == 0) return false;
  TUniteTable* classes = UniteTable::Trouver(Classes);
  if (!classes) return false;
  return WinRelationGroupeComposante::ParcourirClassesDuGroupe(
      Unite().NumeroCourant(), [&] { return action(classes->NumeroCourant()); });
}

bool ContratSuivi() { return Services.ContratsSuivis && Services.ContratsSuivis(); }

// A GEP group also gives its name (none: an empty name).
void EcrireGroupeGEP(G& g, const std::uint32_t& groupeGEP) {
  // The name is a copy taken at this moment. It is emptied for group 0 and also when the GROUPEGEP
  // table is not built, so number and name change together.
  g.GroupeGEP = groupeGEP;
  TUniteTable* groupesGEP = UniteTable::Trouver("GROUPEGEP");
  g.NomGroupeGEP = groupeGEP != 0 && groupesGEP ? groupesGEP->TexteDuChamp(groupeGEP, NomGroupeGEP)
                                                : std::string();
}

TDescriptionTable Description() {
  TDescripteur<G> t(NomTable, CodeTable, "Groupe", "Groupe", "le groupe");
  const TOptionsModificateur permis{.ModifiableParDefaut = true};
  t.Modificateur(ChampNom, &G::Nom)
      .Modificateur(ChampEffectif, &G::Effectif, TOptionsModificateur{.Liste = true})
      .Modificateur(ChampCreeParRepartition, &G::CreeParRepartition)
      .Modificateur(ChampNiveau, &G::Niveau, permis)
      .Modificateur<std::uint32_t>(ChampGroupeGEP, &G::GroupeGEP, &EcrireGroupeGEP, permis)
      .Modificateur(ChampNomGroupeGEP, &G::NomGroupeGEP)
      .Modificateur(ChampContrat, &G::Contrat, permis);
  // A deleted level or GEP group leaves the group none. A contract without
  // a copy in a merge gives the default contract. The contract's check is
  // the group's own (below).
  t.Reference(&G::Niveau, "NumeroNiveau", "NIVEAU",
              {.PeutEtreVide = true,
               .Champ = ChampNiveau,
               .Suppression = TSuppression::Vider,
               .Utilisation = 6});
  t.Reference(&G::GroupeGEP, "NumeroGroupeGEP", "GROUPEGEP",
              {.PeutEtreVide = true,
               .Champ = ChampGroupeGEP,
               .Suppression = TSuppression::Vider,
               .ChampsDescription = {NomGroupeGEP},
               .SansCopieSelon = [](const TContexteFusion& contexte) {
                 // In merge mode 3 a missing copy of the GEP group is refused; in the other modes
                 // the group just loses its reference.
                 return contexte.ModeDemande == 3 ? TCopieAbsente::Refuser : TCopieAbsente::Vider;
               }});
  t.Reference(&G::Contrat, "NumeroContrat", "CONTRAT",
              {.PeutEtreVide = true,
               .NonVerifiee = true,
               .SansCopie = TCopieAbsente::ParDefaut,
               .Champ = ChampContrat,
               .Suppression = TSuppression::RetablirParDefaut});
  // Both layouts share these first 60 bytes. A ShortString<16> takes 17 bytes, its length and 16
  // characters: Nom at 4 ends at 20, so three zeros from 21 bring the headcount to 24, and
  // NomGroupeGEP at 40 ends at 56, with zeros up to 59. Moving an offset here changes both file
  // formats.
  const auto champs = [&t] {
    t.Champ(&G::Ident, 0)
        .Champ(&G::Nom, 4)
        .Zeros(21, 3)
        .Champ(&G::Effectif, 24)
        .Champ(&G::CreeParRepartition, 28)
        .Zeros(29, 3)
        .Champ(&G::Niveau, 32)
        .Champ(&G::GroupeGEP, 36)
        .Champ(&G::NomGroupeGEP, 40)
        .Zeros(57, 3);
  };
  // The fields declared after a Disposition belong to that layout, so the order of these calls
  // counts: Contrat at 60 comes before the second Disposition and is thus part of the 64-byte
  // record only.
  t.Disposition(TailleFichier);
  champs();
  t.Champ(&G::Contrat, 60);
  // Files before version 11.0.1.0 name no contract: the default one.
  t.Disposition(TailleAvantVersion1101, AvantVersion(11, 0, 1, 0));
  champs();
  t.ApresDecodage([](const std::uint8_t*, G& g) {
    g.Contrat = ContratParDefaut();
    return true;
  });
  t.Index(IndexNom, true).Segment(&G::Nom, Comparai::ComparaisonString);
  t.Index(IndexExtraits, false)
      .Segment(&G::EstExtrait, Comparai::ComparaisonBooleensInverses)
      .Segment(&G::Nom, Comparai::ComparaisonString);
  t.Index(IndexGroupeGEP, false).Segment(&G::GroupeGEP, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireNom, "Nom", &G::Nom)
      .DecrireTexte(DecrireEffectif, "Effectif",
                    [](const G& g) { return WinPartieDeClasse::TexteEffectif(g.Effectif); })
      .Decrire(DecrireCreeParRepartition, "CreeParRepartition", &G::CreeParRepartition)
      .Decrire(DecrireNiveau, "Niveau", &G::Niveau)
      .Decrire(DecrireGroupeGEP, "GroupeGEP", &G::GroupeGEP)
      .Decrire(DecrireNomGroupeGEP, "NomGroupeGEP", &G::NomGroupeGEP)
      .Decrire(DecrireOccupationPonderee, "OccupationPonderee", &G::OccupationPonderee,
               TGenreAffichage::Duree)
      .Decrire(DecrireEstExtrait, "EstExtrait", &G::EstExtrait, TGenreAffichage::VraiFaux)
      .Decrire(DecrireContrat, "Contrat", &G::Contrat);
  t.D.ChampsIdentification = {DecrireNom};
  t.D.ChampsLibelle = {DecrireNom};
  t.D.ChampExtraction = offsetof(G, EstExtrait);
  // CreerGroupe does not set the contract, so a new record gets its default one from here.
  t.D.Initialiser = [](void* a) { static_cast<G*>(a)->Contrat = ContratParDefaut(); };
  t.D.CreerParDefaut = [] { CreerGroupe(""); };
  t.D.EstParDefaut = [](const void* a) { return EstParDefaut(*static_cast<const G*>(a)); };
  t.D.AllerAuParDefaut = [] { return AllerAuGroupeDeNom(""); };
  t.D.ParDefautSelonSesArticles = true;
  t.EnregistrementParDefaut("le Groupe par défaut", {}, [] { return CreerGroupe(""); });
  t.D.VerifierAutres = &VerifierContratGroupeCourant;
  // The deletion of a group, in its order: its subject link, its links to
  // courses, its component links. (Its precisions take their step at its
  // place as their table is built.)
  t.Cascade("PRECISION.NumeroRessource")
      .Cascade("RELATIONGROUPEMATIERE.NumeroGroupe")
      .Cascade("RELATIONCOURSRESSOURCE.NumeroRessource")
      .Cascade("RELATIONGROUPECOMPOSANTE.NumeroGroupe");
  return std::move(t).Description();
}

// The member pointer chooses the field to compare, and the filter reads it from the record buffer
// at each step. The value 0 is matched like any other: it selects the groups that have no level or
// no GEP group.
bool ParcourirSelon(std::uint32_t G::*champ, std::uint32_t valeur,
                    const std::function<bool()>& action) {
  return Unite().Parcourir(0, action, [=] { return Unite().Tampon()->*champ == valeur; });
}

// Gives 0 both when the table is not built and when it has no current record. The walks "du Niveau
// courant" and "du GroupeGEP courant" pass that 0 on, and then visit the groups without a level or
// a GEP group.
std::uint32_t Courant(const char* table) {
  TUniteTable* u = UniteTable::Trouver(table);
  return u ? u->NumeroCourant() : 0;
}

}  // namespace

TTableDe<TGroupe>& Unite() {
  static TTableDe<TGroupe> unite(Description());
  return unite;
}

bool CreerGroupe(std::string_view nom) {
  return Unite().Creer([&](void* a) {
    G& g = *static_cast<G*>(a);
    // The name has to be set first, because EstParDefaut reads it to decide the extraction flag
    // below.
    g.Nom = nom;
    // A new group joins the extraction the lists show; the default group
    // never does.
    g.EstExtrait = !EstParDefaut(g);
    // While this hook is empty, the level keeps the value the new record started with.
    if (Services.NiveauDuNom)
      g.Niveau = Services.NiveauDuNom(Traduction::Traduire("WinRessoLibelleNiveau1"));
  });
}

bool AllerAuGroupeDeNom(std::string_view nom) {
  return Unite().AllerALaCle(IndexNom, &G::Nom, nom);
}

// The index is not unique: when several groups come from the same GEP group, this reaches just one
// of them, and ParcourirGroupesDuGroupeGEP is the way to see them all.
bool AllerAuGroupeDeGroupeGEP(std::uint32_t groupeGEP) {
  return Unite().AllerALaCle(IndexGroupeGEP, &G::GroupeGEP, groupeGEP);
}

bool ParcourirGroupesDuNiveau(std::uint32_t niveau, const std::function<bool()>& action) {
  return ParcourirSelon(&G::Niveau, niveau, action);
}

bool ParcourirGroupesDuNiveauCourant(const std::function<bool()>& action) {
  return ParcourirGroupesDuNiveau(Courant("NIVEAU"), action);
}

bool ParcourirGroupesDuGroupeGEP(std::uint32_t groupeGEP, const std::function<bool()>& action) {
  return ParcourirSelon(&G::GroupeGEP, groupeGEP, action);
}

bool ParcourirGroupesDuGroupeGEPCourant(const std::function<bool()>& action) {
  return ParcourirGroupesDuGroupeGEP(Courant("GROUPEGEP"), action);
}

std::uint32_t NombreDeGroupesDuGroupeGEPCourant() {
  std::uint32_t n = 0;
  ParcourirGroupesDuGroupeGEPCourant([&] {
    ++n;
    return false;
  });
  return n;
}

bool AjouterGroupeCourant(TListeNumeros& liste) { return Unite().AjouterCourantALaListe(liste); }

bool AjouterRangGroupeCourant(TListeNumeros& liste) {
  return Unite().AjouterRangCourantALaListe(liste, IndexNom);
}

bool AjouterNomGroupeCourantAuTexte(std::string& texte) {
  if (Unite().NumeroCourant() == 0) return false;
  if (!texte.empty()) texte += ", ";
  texte += Unite().Tampon()->Nom.str();
  return false;
}

bool RetirerGroupeGEPGroupeCourant() {
  // Going through the setter with 0 also empties the copied name, by way of EcrireGroupeGEP.
  ModifierGroupeGEPGroupeCourant(0);
  return false;
}

// Components arrive in link order, so they are split by genre and sorted before the comparison.
// Class 7, part 12 and class 3 give {3, 7} and {12}; a caller passing {7, 3} would be told they
// differ. Duplicates count, since whole vectors are compared. Without a current group the answer
// is false, even for two empty lists.
bool ComposantesDuGroupeCourantEgales(const std::vector<std::uint32_t>& classes,
                                      const std::vector<std::uint32_t>& parties) {
  if (Unite().NumeroCourant() == 0) return false;
  std::vector<std::uint32_t> lesClasses, lesParties;
  WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
      Unite().NumeroCourant(), [&](std::uint8_t genre, std::uint32_t numero) {
        (genre == GenreClasse ? lesClasses : lesParties).push_back(numero);
        return false;
      });
  std::sort(lesClasses.begin(), lesClasses.end());
  std::sort(lesParties.begin(), lesParties.end());
  return lesClasses == classes && lesParties == parties;
}

bool VisiterComposantesDAutreGroupe(
    std::uint8_t genre, std::uint32_t numero, std::uint32_t exclu,
    const std::function<bool(std::uint8_t, std::uint32_t)>& action) {
  // A resource of another genre and the excluded group answer false, which lets a surrounding walk
  // go on; true comes only from the action stopping on a component.
  if (genre != 1 || numero == exclu) return false;
  return WinRelationGroupeComposante::ParcourirComposantesDuGroupe(numero, action);
}

bool ToutesLesClassesDuGroupeCourantDansEtablissementCourant(bool sansClasse) {
  const std::uint32_t etablissement = Courant("ETABLISSEMENT");
  bool une = false;
  // The walk looks for a counterexample and stops at the first class of another establishment:
  // with 2 as the current one, classes in 2, 2 and 5 stop it at the third and the answer is false.
  // `une` tells a walk that met no counterexample from one that met no class, and it also stays
  // false when no group is current.
  const bool autre = ParcourirClasses([&](std::uint32_t classe) {
    une = true;
    return ValeurClasse(classe, ChampEtablissementClasse) != etablissement;
  });
  return une ? !autre : !sansClasse;
}

bool UneClasseDuGroupeCourantDansEtablissement(std::uint32_t etablissement) {
  return ParcourirClasses([&](std::uint32_t classe) {
    return ValeurClasse(classe, ChampEtablissementClasse) == etablissement;
  });
}

bool GroupeDeLEtablissement(std::uint32_t groupe, std::uint32_t etablissement) {
  // The order of the tests matters: the last one reads the current group, so AllerAuGroupe has to
  // succeed before it. The group table stays on that group afterwards.
  return groupe != 0 && AllerAuGroupe(groupe) && UneClasseDuGroupeCourantDansEtablissement(etablissement);
}

bool AppliquerNiveauDesClassesAuGroupeCourant() {
  // Starting from 1 means that a class without a level counts for nothing: levels 0, 3 and 2 give
  // 3, and a group without classes gets 1.
  std::uint32_t niveau = 1;
  ParcourirClasses([&](std::uint32_t classe) {
    niveau = std::max(niveau, ValeurClasse(classe, ChampNiveauClasse));
    return false;
  });
  return ModifierNiveauGroupeCourant(niveau);
}

bool ReporterNiveauSurGroupeVisite(std::uint32_t ancien, std::uint32_t nouveau) {
  // Only a group still at the old level follows the class. For a change from 2 to 3, a group at
  // level 4 keeps 4, since its level did not come from the value being replaced.
  if (Unite().NumeroCourant() != 0 && Unite().Tampon()->Niveau == ancien)
    ModifierNiveauGroupeCourant(nouveau);
  return false;
}

void ReporterNiveauSurGroupesDeLaComposanteCourante(std::uint8_t genre, std::uint32_t ancien,
                                                    std::uint32_t nouveau) {
  // Any genre other than GenreClasse is taken as a part, and the component is the current record
  // of the matching table, so the caller must have made it current.
  const std::uint32_t composante =
      genre == GenreClasse ? Courant(Classes) : WinPartieDeClasse::Unite().NumeroCourant();
  WinRelationGroupeComposante::ParcourirGroupesDeLaComposante(
      genre, composante, [&] { return ReporterNiveauSurGroupeVisite(ancien, nouveau); });
}

// `calcule` is set on every path, even when the answer is false, and callers use it as the
// contract to apply. With 1 as the default, two classes whose divisions give 5 and 5 compute 5,
// while 5 then 7 breaks the walk and puts back 1. A group without classes also computes the
// default.
bool ContratGroupeCourantCoherent(std::uint32_t& calcule) {
  const std::uint32_t defaut = ContratParDefaut();
  calcule = defaut;
  if (Unite().NumeroCourant() == 0) return false;
  const bool rompu = ParcourirClasses([&](std::uint32_t classe) {
    const std::uint32_t division = ValeurClasse(classe, ChampDivisionGEPClasse);
    // A class naming a GEP division that is not there is passed over.
    if (division != 0 && !UniteTable::ExisteDans("DIVISIONGEP", division)) return false;
    if (division != 0) {
      const std::uint32_t contrat =
          Services.ContratDivisionGEP ? Services.ContratDivisionGEP(division) : defaut;
      // A `calcule` still equal to the default means that no contract is held yet, so this one
      // takes its place; otherwise it has to be the same one.
      if (contrat == calcule || calcule == defaut) {
        calcule = contrat;
        return false;
      }
    }
    // A class without GEP division, or a second contract: none stands.
    calcule = defaut;
    return true;
  });
  const std::uint32_t contrat = Unite().Tampon()->Contrat;
  // The group's contract stands when it is the computed one and not the default. It also stands
  // when the computed contract is the one of code "3" and the group holds any contract other than
  // the default: with 1 as the default and 9 as code "3", a group at 5 keeps 5. A group on the
  // default contract therefore answers false, even when the default was computed.
  if (!rompu && contrat != defaut && contrat == calcule) return true;
  return calcule != defaut && contrat != defaut && calcule == ContratDeCode3();
}

bool ContratGroupeCourantEstDeCode3() {
  std::uint32_t calcule = 0;
  // ContratDeCode3 answers 0 when there is no such contract, and a computed contract can be 0 too;
  // the last test keeps these two zeros from passing for a match.
  return ContratGroupeCourantCoherent(calcule) && calcule == ContratDeCode3() && calcule != 0;
}

void ActualiserContratGroupeCourant() {
  if (!ContratSuivi() || Unite().NumeroCourant() == 0) return;
  std::uint32_t calcule = 0;
  // The answer is also false when both contracts are the default, so the second test avoids a
  // change that would write the same value.
  if (!ContratGroupeCourantCoherent(calcule) && Unite().Tampon()->Contrat != calcule)
    ModifierContratGroupeCourant(calcule);
}

void ActualiserContratsGroupesDeLaClasse(std::uint32_t classe) {
  if (!ContratSuivi()) return;
  // The groups are gathered before any is updated, because the update walks component links itself
  // and writes to the group table.
  std::vector<std::uint32_t> groupes;
  const auto ajouter = [&] {
    groupes.push_back(Unite().NumeroCourant());
    return false;
  };
  WinRelationGroupeComposante::ParcourirGroupesDeLaComposante(GenreClasse, classe, ajouter);
  WinPartieDeClasse::ParcourirPartiesDeLaClasse(classe, [&] {
    WinRelationGroupeComposante::ParcourirGroupesDeLaComposante(
        GenrePartie, WinPartieDeClasse::Unite().NumeroCourant(), ajouter);
    return false;
  });
  // A group can hold both the class and one of its parts, and then comes up more than once.
  // std::unique drops only neighbouring repeats, hence the sort first: 8, 4, 8 becomes 4, 8.
  std::sort(groupes.begin(), groupes.end());
  groupes.erase(std::unique(groupes.begin(), groupes.end()), groupes.end());
  TGardePosition garde(Unite());
  for (std::uint32_t g : groupes)
    if (AllerAuGroupe(g)) ActualiserContratGroupeCourant();
}

// True means that the group was right at the first look. A successful correction still answers
// false, so the caller learns that something was wrong.
bool VerifierContratGroupeCourant(bool corriger, bool signaler) {
  if (Unite().NumeroCourant() == 0) return false;
  std::uint32_t calcule = 0;
  bool existe = false, coherent = false;
  // Run again after the correction, this refreshes existe, coherent and calcule together. Contract
  // 0 counts as existing. When the classes impose nothing and the default is computed, any
  // existing contract is accepted, although ContratGroupeCourantCoherent answers false.
  const auto juste = [&] {
    const std::uint32_t contrat = Unite().Tampon()->Contrat;
    existe = contrat == 0 || UniteTable::ExisteDans("CONTRAT", contrat);
    coherent = ContratGroupeCourantCoherent(calcule);
    return existe && (coherent || calcule == ContratParDefaut());
  };
  if (juste()) return true;
  // Composed before any change, as the messages below need it and the group may end up deleted.
  const std::string description = DecrireGroupeCourant({DecrireNom}, {}, 0, false, false);
  if (signaler) {
    if (!existe) TUniteTable::Signaler("NumeroContrat incorrect pour le groupe " + description);
    if (!coherent)
      TUniteTable::Signaler("NumeroContrat incorrect vis à vis des composants du groupe " +
                            description);
  }
  if (!corriger) return false;
  // For a group without classes that names a missing contract 9, with 1 as the default, this
  // writes 1; the second look then passes if contract 1 exists. Deletion comes only when the
  // computed contract fails too.
  ModifierContratGroupeCourant(calcule);
  if (juste()) return false;
  if (signaler) TUniteTable::Signaler("Correction impossible pour le groupe " + description);
  SupprimerGroupeCourant(false);
  return false;
}

bool VerifierContratsGroupes(bool corriger, bool signaler) {
  // Where contracts are not kept in step there is nothing to compare, which counts as success.
  // Otherwise the walk goes on past a wrong group, so that every one is corrected or reported.
  if (!ContratSuivi()) return true;
  bool tous = true;
  ParcourirGroupes(0, [&] {
    if (!VerifierContratGroupeCourant(corriger, signaler)) tous = false;
    return false;
  });
  return tous;
}

std::string TexteEffectifGroupeCourant() {
  return Unite().NumeroCourant() ? WinPartieDeClasse::TexteEffectif(EffectifGroupeCourant())
                                 : std::string();
}

std::string TexteCreeParRepartitionGroupeCourant() {
  return Unite().TexteCourant(&G::CreeParRepartition, TGenreAffichage::Booleen);
}

// Gives the label of the level, not its number.
std::string NiveauGroupeCourant() {
  return Unite().TexteCourant(&G::Niveau, TGenreAffichage::LibelleReference);
}

std::string TexteOccupationPondereeGroupeCourant() {
  return Unite().TexteCourant(&G::OccupationPonderee, TGenreAffichage::Duree);
}

void CorrigerReferencesGroupes() {
  ParcourirGroupes(0, [] {
    // The fields are written straight into the buffer, without the setters: EcrireGroupeGEP does
    // not run, and NomGroupeGEP stays as it was read. This must run once per base, since a second
    // pass would take the new numbers for old places.
    G& g = *Unite().Tampon();
    g.Niveau = UniteTable::CopieDans("NIVEAU", g.Niveau, 0);
    g.GroupeGEP = UniteTable::CopieDans("GROUPEGEP", g.GroupeGEP, 0);
    Xi::Modifier(Unite().Handle());
    return false;
  });
}

namespace {

TServices ServicesParDefaut() {
  TServices s;
  // The other hooks start empty, so their callers test them first: without ContratDivisionGEP the
  // default contract is used, and without ContratDeCode3 the answer is 0.
  s.ContratsSuivis = &WinEtablissement::ContratsDesGroupesSuivis;
  return s;
}

}  // namespace

void Initialiser() {
  Crochets::Declarer("WinGroupe::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET_PAR_DEFAUT(TServices, ContratsSuivis),
                         ZEM_CROCHET(TServices, NiveauDuNom, "WinNiveau"),
                         ZEM_CROCHET(TServices, ContratDivisionGEP, "WinDivisionGEP"),
                         ZEM_CROCHET(TServices, ContratDeCode3, "WinGroupe"),
                     },
                     &ServicesParDefaut);
  Unite().Reinitialiser();
  // This assignment clears every hook, so ContratDeCode3 is set after it, and NiveauDuNom and
  // ContratDivisionGEP must be set by their owners after this function has run.
  Services = ServicesParDefaut();
  Services.ContratDeCode3 = [] {
    // The search moves the contract table, so the guard keeps the position the caller had there;
    // the number is read before the guard goes out of scope.
    TGardePosition garde(WinContrat::Unite());
    return WinContrat::AllerAuContratDeCode("3") ? WinContrat::Unite().NumeroCourant() : 0u;
  };
  // The level of the current group, for the resource layer's report of a
  // class's new level onto its groups.
  WinRessource::Services.NiveauGroupeCourant = [] {
    return Unite().NumeroCourant() != 0 ? Unite().Tampon()->Niveau : 0u;
  };
  WinRessource::Services.ModifierNiveauGroupeCourant = [](std::uint32_t niveau) {
    return ModifierNiveauGroupeCourant(niveau);
  };
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinGroupe
