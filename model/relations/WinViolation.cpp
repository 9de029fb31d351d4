/*
 * Describes the VIOLATION table to the generic table engine, and builds on that single table the
 * creation, lookup, changes, walks, texts and checks of violations. The setters and checks work on
 * the current record, so the table must first be positioned, by key or by a walk. The checks share
 * one message variable: the one that fails writes it and VerifierViolation reports it at once.
 * Resources and subject rules live in other tables, reached through the genre or the table's name.
 */
#include "model/relations/WinViolation.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "framework/Crochets.h"
#include "framework/Domaine.h"
#include "framework/Format.h"
#include "model/WinTraitement.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/OctetsFichier.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"

namespace zem::WinViolation {

namespace {

using V = TViolation;
constexpr const char* NomRelations = "RELATIONVIOLATIONCOURS";

// Gives a reference into the table's buffer, not a copy, so it must not be kept across a move to
// another record.
V& Courante() { return *Unite().Tampon(); }

// Why the last check of a record failed.
std::string MessageEchec;

constexpr const char* NomContraintes = "CONTRAINTEMATIERECLASSE";
// The names the dumps give the genres.
constexpr const char* NomsGenres[] = {"Professeur", "Groupe", "Classe", "PartieDivision", "Salle"};

const char* TextePlage(std::uint8_t plage) {
  switch (plage) {
    case 1:
      return "matin";
    case 2:
      return "soir";
    case 3:
      return "joker";
    case 4:
      return "journée";
    case 5:
      return "semaine";
    default:
      return "BUG!";
  }
}

// The key as the dumps show it.
std::string TexteCle(const V& v) {
  const std::string genre = v.GenreRessource < 5 ? NomsGenres[v.GenreRessource] : "???";
  std::string texte =
      Format("diag %d %s %u jours %u-%u plage %s", int{v.TypeContrainte}, genre, v.Ressource,
             int{v.PremierJour}, int{v.DernierJour}, std::string(TextePlage(v.Plage)));
  // Code 14 with rule 12 adds " contmat 12"; code 20 is no subject code and adds nothing.
  if (TypeDeContrainteMatiere(v.TypeContrainte))
    texte += Format(" contmat %u", v.ContrainteMatiere);
  return texte;
}

// The non-zero fields of the default violation, in a zero-filled record.
void DefautsViolation(V& v) {
  // PremierJour is left at 0, so the default key covers days 0 to 6. DebutDP needs -1 because 0 is
  // a valid first place, which would read as a lunch window.
  v.GenreRessource = GenreDefaut;
  v.DernierJour = 6;
  v.DebutDP = -1;
}

bool EstCleParDefaut(const V& v) {
  V defaut{};
  DefautsViolation(defaut);
  // Compares 20 raw bytes, from GenreRessource to the end of ContrainteMatiere. V{} zeroes the
  // named filler fields too, so a stray filler byte in v would make the default violation go
  // unrecognised. DebutDP lies outside the compared bytes.
  return std::memcmp(&v.GenreRessource, &defaut.GenreRessource, TailleCle) == 0;
}

// Leaves the filler bytes alone, so the target must already hold zeros there: the unique index
// compares them with the rest of the key.
void DonnerCle(V& v, const TCleViolationTable& cle) {
  v.GenreRessource = cle.GenreRessource;
  v.Ressource = cle.Ressource;
  v.PremierJour = cle.PremierJour;
  v.DernierJour = cle.DernierJour;
  v.Plage = cle.Plage;
  v.TypeContrainte = cle.TypeContrainte;
  v.ContrainteMatiere = cle.ContrainteMatiere;
}

// The table of a genre of resource; nil for a genre that names none.
TUniteTable* UniteDuGenre(std::uint8_t genre) {
  // Genre 1 is answered here, before the shared lookup, so the default violation never gets a
  // resource table. Callers must test for nil.
  return genre == GenreDefaut ? nullptr : WinRelationCoursRessource::UniteDuGenre(genre);
}

// The usage bit a violation sets in the table of each genre.
TEffetSuppression Utilisation(const char* table, int bit) {
  // The step's name is made from the table's: "SALLE" with BitSalle gives step "UtilisationSALLE",
  // target "SALLE", bit 8.
  TEffetSuppression e;
  e.Etape = std::string("Utilisation") + table;
  e.Cible = table;
  e.Bit = bit;
  return e;
}

// A check's message followed by the record's number, key and weeks.
void SignalerEchec(const std::string& message) {
  Unite().Signaler(message + Unite().DecrireCourant({0, 3, 4}, "", 0, false, false));
}

TDescriptionTable Description() {
  TDescripteur<V> t(NomTable, CodeTable, "Violation", "Violation", "la violation");
  t.Modificateur(ChampMesures, &V::Mesures, TOptionsModificateur{.Mot = "MESURES"});
  t.Modificateur(ChampNombresDeCours, &V::NombresDeCours,
                 TOptionsModificateur{.Mot = "NOMBRESDECOURS"});
  // The resource in the table of its genre (genre 1 names none: the default
  // violation); a resource deleted takes its violations, forced.
  t.ReferenceSelonGenre(&V::Ressource, "NumeroRessource", &V::GenreRessource,
                        {{GenreProfesseur, "PROFESSEUR"},
                         {GenreClasse, "CLASSE"},
                         {GenrePartieDeClasse, "PARTIEDECLASSE"},
                         {GenreSalle, "SALLE"}},
                        {.NonVerifiee = true,
                         .Suppression = TSuppression::SupprimerForce,
                         .GenreInconnu = TGenreInconnu::Vider});
  t.EffetSuppression(&V::Ressource, Utilisation("PROFESSEUR", BitProfesseur))
      .EffetSuppression(&V::Ressource, Utilisation("CLASSE", BitClasse))
      .EffetSuppression(&V::Ressource, Utilisation("PARTIEDECLASSE", BitPartieDeClasse))
      .EffetSuppression(&V::Ressource, Utilisation("SALLE", BitSalle));
  // The subject rule, only for the subject codes of a class or a part; a
  // rule deleted takes its violations, forced.
  t.ReferenceSelon(&V::ContrainteMatiere, "NumeroContrainteMatiere", {NomContraintes},
                   [](const V& v) {
                     // 0 is the place of the only table in the list, -1 means no table. A class
                     // with code 14 gives 0; a room with code 14, or a class with code 20, gives
                     // -1.
                     return NommeContrainteMatiere(v.GenreRessource, v.TypeContrainte) ? 0 : -1;
                   },
                   {.NonVerifiee = true,
                    .Suppression = TSuppression::SupprimerForce,
                    .GenreInconnu = TGenreInconnu::Vider});
  // The file keeps the key last, while memory keeps it right after Ident. The offsets follow the
  // sizes: the weeks take 7 bytes from 4 to 10, the measures 52 x 21 = 1092 bytes from 11 to 1102,
  // one zero byte aligns the counts at 1104, and 52 x 4 = 208 bytes lead to 1312. The 20 bytes of
  // the key end at 1340.
  t.Disposition(TailleFichier)
      .Champ(&V::Ident, 0)
      .Champ(&V::DomaineViole, 4)
      .Champ(&V::Mesures, 11)
      .Zeros(1103, 1)
      .Champ(&V::NombresDeCours, 1104)
      .Champ(&V::DebutDP, 1312)
      .Champ(&V::LongueurDP, 1316)
      .Champ(&V::GenreRessource, 1320)
      .Zeros(1321, 3)
      .Champ(&V::Ressource, 1324)
      .Champ(&V::PremierJour, 1328)
      .Champ(&V::DernierJour, 1329)
      .Champ(&V::Plage, 1330)
      .Zeros(1331, 1)
      .Champ(&V::TypeContrainte, 1332)
      .Zeros(1333, 3)
      .Champ(&V::ContrainteMatiere, 1336)
      // A record of the default genre whose resource is the free-slot mark
      // is left out.
      .ApresDecodage([](const std::uint8_t* f, V& v) {
        return !(v.GenreRessource == GenreDefaut && OctetsFichier::Lire32(f + 1324) == 0xFFFFFFFFu);
      });
  // Before version 12 the violations were measured otherwise: none is kept,
  // and the base's manager is told to find them again.
  t.Disposition(TailleFichier, AvantVersion(12))
      .Champ(&V::Ident, 0)
      .ApresDecodage([](const std::uint8_t*, V&) {
        // Runs record by record, so one reading may ask several times and the service must bear
        // repeated calls. The record is dropped whether or not a service is set.
        if (Services.DemanderReconstruction) Services.DemanderReconstruction();
        return false;
      });
  t.DispositionCourante().Abandonnee = true;
  // The segment runs over the fields that follow GenreRessource, 1+3+4+1+1+1+1+1+3+4 = 20 bytes.
  // Moving, adding or resizing a key field in TViolation changes what this index compares.
  t.Index(IndexCle, true).Segment(&V::GenreRessource, Comparai::ComparaisonCaracteres, TailleCle);
  t.Index(IndexRessource, false)
      .Segment(&V::GenreRessource, Comparai::ComparaisonCaracteres)
      .Segment(&V::Ressource, Comparai::ComparaisonCardinaux)
      .Segment(&V::TypeContrainte, Comparai::ComparaisonCaracteres);
  t.Index(IndexType, false).Segment(&V::TypeContrainte, Comparai::ComparaisonCaracteres);
  t.DecrireTexte(3, "Cle", [](const V& v) { return TexteCle(v); })
      .DecrireTexte(4, "DomaineViole", [](const V& v) { return TexteDomaineViole(v); })
      .DecrireTexte(5, "DP", [](const V& v) { return TexteDPViolation(v); });
  // These numbers are those given to DecrireTexte just above; SignalerEchec uses the same list, so
  // renumbering a text means changing both.
  t.D.ChampsIdentification = {0, 3, 4};
  t.D.ChampsLibelle = {0};
  // The default violation is made by the base's manager when it starts
  // keeping violations, never by a new base.
  t.D.SansReinitialisation = true;
  // A new record starts with the default key. CreerViolation then writes its own key over it,
  // while CreerParDefaut passes an empty function and so keeps the default one.
  t.D.Initialiser = [](void* a) { DefautsViolation(*static_cast<V*>(a)); };
  t.D.EstParDefaut = [](const void* a) { return EstCleParDefaut(*static_cast<const V*>(a)); };
  t.D.AllerAuParDefaut = [] {
    V defaut{};
    DefautsViolation(defaut);
    return Unite().AllerALaCle(
        IndexCle, [&](V& v) { std::memcpy(&v.GenreRessource, &defaut.GenreRessource, TailleCle); });
  };
  t.D.CreerParDefaut = [] { Unite().Creer([](void*) {}); };
  t.D.VerifierTable = [](bool corriger, bool signaler) {
    if (!Unite().Handle()) return true;
    if (Unite().NumeroParDefaut() == 0) {
      // An empty table is a valid state: the base keeps no violations. Records without the default
      // violation are not, since it is the mark that they are kept.
      if (Unite().Nombre() == 0) return true;
      if (signaler) Unite().Signaler("Violation par défaut absente d'un xi violation non vide");
      SupprimerToutesLesViolations();
      return false;
    }
    bool tout = true;
    Unite().Parcourir(0, [&] {
      if (!VerifierViolation(signaler)) {
        tout = false;
        SupprimerViolationCourante(true);
      }
      // False keeps the walk going, so one call examines the whole table and can report several
      // faulty records.
      return false;
    });
    // One faulty record discredits the whole set. The default violation goes with the others,
    // which leaves the base in the state where no violations are kept.
    if (!tout && corriger) SupprimerToutesLesViolations();
    return tout;
  };
  // Another base's violations belong to its own timetable: a merge brings none.
  t.D.ModesDeFusion = {};
  // VerifierRelationsViolationCourante looks for this same table and the reference name
  // "NumeroViolation"; they must be renamed together.
  t.Cascade(std::string(NomRelations) + ".NumeroViolation");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TViolation>& Unite() {
  // Description runs while this static is being built, so its own body must not call Unite. Its
  // lambdas may, because they run only once the table exists.
  static TTableDe<TViolation> unite(Description());
  return unite;
}

// The resource is checked before anything is created: genre 0 with resource 12 needs teacher 12 to
// exist, and genre 1 with resource 5 is refused. The subject rule is not checked here but in
// VerifierReferencesViolationCourante. Measures and counts stay at zero until their setters are
// called.
bool CreerViolation(const TCleViolationTable& cle, const TypeDomaineHebdomadaire& domaineViole,
                    std::int32_t debutDP, std::int32_t longueurDP) {
  if (cle.GenreRessource == GenreDefaut) {
    if (cle.Ressource != 0) return false;
  } else {
    TUniteTable* u = UniteDuGenre(cle.GenreRessource);
    if (!u || !u->Existe(cle.Ressource)) return false;
  }
  return Unite().Creer([&](void* a) {
    V& v = *static_cast<V*>(a);
    DonnerCle(v, cle);
    v.DomaineViole = domaineViole;
    v.DebutDP = debutDP;
    v.LongueurDP = longueurDP;
  });
}

bool AllerALaViolationDeCle(const TCleViolationTable& cle) {
  return Unite().AllerALaCle(IndexCle, [&](V& v) { DonnerCle(v, cle); });
}

TCleViolationTable CleViolationCourante() {
  const V& v = Courante();
  return {v.GenreRessource, v.Ressource,      v.PremierJour,      v.DernierJour,
          v.Plage,          v.TypeContrainte, v.ContrainteMatiere};
}

bool ModifierViolationCourante(const TViolation& violation) {
  return Unite().ModifierCourant(ChampViolation, {}, [&](void* a) {
    V& v = *static_cast<V*>(a);
    // The assignment below replaces the whole record, so the engine's position and number are
    // saved first and put back; the argument's own values for these two are ignored. The key does
    // come from the argument.
    const std::int32_t position = v.Position;
    const std::uint32_t ident = v.Ident;
    v = violation;
    v.Position = position;
    v.Ident = ident;
  });
}

bool ModifierMesuresViolationCourante(const std::array<TMesureViolationStockee, 52>& mesures) {
  return Unite().Modifier(ChampMesures, mesures);
}

bool ModifierNombresDeCoursViolationCourante(const std::array<std::int32_t, 52>& nombres) {
  return Unite().Modifier(ChampNombresDeCours, nombres);
}

bool SupprimerViolationCouranteForcee() {
  SupprimerViolationCourante(true);
  return false;
}

void SupprimerToutesLesViolations() {
  if (!Unite().Handle()) return;
  // Lives to the end of the function, so that the deletions of the walk all fall within this one
  // command.
  WinTraitement::TCommandeEnCours commande(Unite().Code(3, 2));
  Unite().Parcourir(0, &SupprimerViolationCouranteForcee);
}

// ---------------------------------------------------------------------------
// Walks

bool ParcourirViolationsDeRessource(std::uint8_t genre, std::uint32_t ressource,
                                    const std::function<bool()>& action) {
  // Code 0 is the lowest, so the search starts at the head of the resource's run: for teacher 12,
  // from (0, 12, 0) up to the first record of another resource. The numbers are collected before
  // any action runs, since an action may delete the record it is given.
  const std::vector<std::uint32_t> numeros = Unite().NumerosDeLaCle(
      IndexRessource,
      [&](V& v) {
        v.GenreRessource = genre;
        v.Ressource = ressource;
        v.TypeContrainte = 0;
      },
      [&](const V& v) { return v.GenreRessource == genre && v.Ressource == ressource; });
  // Puts the position back on both ways out, including the early return when an action stops the
  // walk.
  TGardePosition garde(Unite());
  // AllerA fails for a record that an earlier action deleted, and that number is then skipped.
  for (const std::uint32_t n : numeros)
    if (Unite().AllerA(n) && action()) return true;
  return false;
}

bool ParcourirViolationsDeRessourceCourante(std::uint8_t genre,
                                            const std::function<bool()>& action) {
  TUniteTable* u = UniteDuGenre(genre);
  return u && ParcourirViolationsDeRessource(genre, u->NumeroCourant(), action);
}

bool ParcourirViolationsDeContrainteMatiere(std::uint8_t genre, std::uint32_t contrainte,
                                            const std::function<bool()>& action) {
  // No index starts with the rule, so the whole table is walked through a filter. The code is
  // tested too, because ContrainteMatiere has a meaning only for subject codes.
  return Unite().Parcourir(0, action, [&] {
    const V& v = Courante();
    return TypeDeContrainteMatiere(v.TypeContrainte) && v.ContrainteMatiere == contrainte &&
           v.GenreRessource == genre;
  });
}

bool ParcourirViolationsDeContrainteMatiereCourante(std::uint8_t genre,
                                                    const std::function<bool()>& action) {
  // Only these two genres name a subject rule, so any other is turned away before the rule table
  // is looked up.
  if (genre != GenreClasse && genre != GenrePartieDeClasse) return false;
  TUniteTable* u = UniteTable::Trouver(NomContraintes);
  return u && ParcourirViolationsDeContrainteMatiere(genre, u->NumeroCourant(), action);
}

// ---------------------------------------------------------------------------
// Texts

std::string TexteDomaineViole(const TViolation& violation) {
  std::string semaines;
  TMethodesDomaine::DomaineEnChaine(violation.DomaineViole, 52, semaines);
  return "domaine violé " + semaines;
}

std::string TexteDPViolation(const TViolation& violation) {
  const std::int32_t places = WinOuverture::Geometrie(NetBase::BaseCourante).PlacesParSemaine;
  if (violation.DebutDP < 0 || violation.DebutDP >= places) return std::string();
  // The end is inclusive: start 10 and length 4 give 13. The sum is made in 64 bits so that a very
  // large stored length cannot overflow.
  const std::int64_t fin = std::int64_t{violation.DebutDP} + violation.LongueurDP - 1;
  return Format("[si DP entre %d et %d]", violation.DebutDP, fin);
}

// ---------------------------------------------------------------------------
// Checks

bool VerifierReferencesViolationCourante() {
  const V& v = Courante();
  if (EstCleParDefaut(v)) return true;
  TUniteTable* u = UniteDuGenre(v.GenreRessource);
  // The default record of the resource's table is refused as well: it exists, but a violation must
  // name a real resource.
  if (!u || !u->Existe(v.Ressource) || v.Ressource == u->NumeroParDefaut()) {
    MessageEchec = "Ressource référencée incorrecte pour violation ";
    return false;
  }
  // Without a subject code the rule must be 0: code 20 passes with rule 0 and fails with rule 7.
  // With a subject code the rule must exist, must not be the default one, and the genre must be a
  // class or a part, so a teacher with code 14 fails.
  bool matiere = v.ContrainteMatiere == 0;
  if (TypeDeContrainteMatiere(v.TypeContrainte)) {
    TUniteTable* c = UniteTable::Trouver(NomContraintes);
    matiere = NommeContrainteMatiere(v.GenreRessource, v.TypeContrainte) && c &&
              c->Existe(v.ContrainteMatiere) && v.ContrainteMatiere != c->NumeroParDefaut();
  }
  if (!matiere) MessageEchec = "Contrainte matière référencée incorrecte pour violation ";
  return matiere;
}

bool VerifierDomaineViolationCourante() {
  const V& v = Courante();
  if (EstCleParDefaut(v)) return true;
  // Bits 0 and 53 to 55 of the 7 bytes are no week.
  std::uint8_t octets[7];
  std::memcpy(octets, &v.DomaineViole, sizeof octets);
  // Week n is bit n, so week 52 is bit 4 of octets[6] (6 x 8 + 4), and the mask 0xE0 covers the
  // three bits above it. A set without any week fails too.
  const bool juste = !v.DomaineViole.Vide() && (octets[0] & 0x01) == 0 && (octets[6] & 0xE0) == 0;
  if (!juste) MessageEchec = "Domaine violé incorrect pour violation ";
  return juste;
}

bool VerifierRelationsViolationCourante() {
  if (EstCleParDefaut(Courante())) return true;
  // The relations, known by name: they are the table that refers to this one.
  bool juste = false;
  if (TUniteTable* relations = UniteTable::Trouver(NomRelations))
    for (const TReferenceTable& r : relations->Description().References)
      if (r.Nom == "NumeroViolation")
        juste = relations->ParcourirDe(r.Memoire, Unite().NumeroCourant(), [] { return true; });
  if (!juste) MessageEchec = "Violation sans relations : ";
  return juste;
}

bool VerifierViolation(bool signaler) {
  // The && stops at the first failure, so MessageEchec holds the text of that check. After a
  // success it may still hold an older text and must not be read.
  const bool juste = VerifierReferencesViolationCourante() && VerifierDomaineViolationCourante() &&
                     VerifierRelationsViolationCourante();
  if (!juste && signaler) SignalerEchec(MessageEchec);
  return juste;
}

void Initialiser() {
  Crochets::Declarer("WinViolation::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET_TARDIF(TServices, DemanderReconstruction, "ViolationsDeLaBase"),
                     });
  // Anything put in Services before this call is lost, so DemanderReconstruction must be supplied
  // afterwards.
  Services = {};
  Unite().Reinitialiser();
}

void Finaliser() {
  // Lets go of the manager's function before the stocks are freed, so none is still held once the
  // unit is closed.
  Services = {};
  Unite().LibererStocks();
}

}  // namespace zem::WinViolation
