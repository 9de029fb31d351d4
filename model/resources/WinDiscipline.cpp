/*
 * Defines the DISCIPLINE table and the routines that find, create, total and clear out
 * disciplines. Description registers the current and older file layouts, the indexes and the
 * fall-back to the default record; Unite builds the table from it on first use and holds the
 * current record and buffer that the routines here share. The upkeep routines walk this table, and
 * the post hours also need the teachers' table. After an old-format load,
 * CorrigerReferencesDisciplines has to wait until the other tables are read, because DisciplineGEP
 * holds a place in the file until then.
 */
#include "model/resources/WinDiscipline.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "framework/MethodesChaine.h"
#include "framework/Times.h"
#include "framework/Version.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "model/WinTranslation.h"
#include "model/resources/NomsAnciens.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"

namespace zem::WinDiscipline {

namespace {

// The file's returned means in hundredths of an hour.
bool MoyensEnCentiemes(const std::uint8_t*, TDiscipline& d) {
  // The field is overwritten in place, so this must run a single time on a record: 150 hundredths
  // become 90 minutes, and a second pass would turn those into 54.
  d.RestitutionMoyens = TCustomTime::CentiemesEnMinutes(d.RestitutionMoyens);
  return true;
}

// An old-format record: its name's leading blanks underlined, its returned
// means in minutes, its GEP discipline's place (at that offset of the file
// record) kept until every table is read.
std::function<bool(const std::uint8_t*, TDiscipline&)> Ancien(std::uint32_t gep) {
  // The offset is captured by value because the returned function is kept with the layout and runs
  // after this call has ended. It changes with the record size: 20, 28 or 32.
  return [gep](const std::uint8_t* fichier, TDiscipline& d) {
    d.Nom = NomsAnciens::BlancsDeTeteSoulignes(d.Nom.vue(), decltype(d.Nom)::Capacite);
    d.RestitutionMoyens = TCustomTime::CentiemesEnMinutes(d.RestitutionMoyens);
    // Taken from the raw bytes, since the old layouts do not declare this field. The value is a
    // place in a file section, not an Ident, so it cannot be resolved as a reference while
    // reading.
    d.DisciplineGEP = OctetsFichier::Lire32(fichier + gep);
    return true;
  };
}

TDescriptionTable Description() {
  TDescripteur<TDiscipline> t("DISCIPLINE", CodeTable, "Discipline", "Discipline", "la discipline");
  t.Modificateur(ChampNom, &TDiscipline::Nom)
      .Modificateur(ChampHSADiscipline, &TDiscipline::HSADiscipline,
                    TOptionsModificateur{.ModifiableParDefaut = true})
      .Modificateur(ChampHeuresPoste, &TDiscipline::HeuresPoste)
      .Modificateur(ChampRestitutionMoyens, &TDiscipline::RestitutionMoyens,
                    TOptionsModificateur{.ModifiableParDefaut = true})
      .Modificateur(ChampDisciplineGEP, &TDiscipline::DisciplineGEP,
                    TOptionsModificateur{.ModifiableParDefaut = true})
      .Modificateur(ChampLibelle, &TDiscipline::Libelle);
  // The link is optional: deleting the GEP discipline empties the field and leaves the discipline
  // in being.
  t.Reference(&TDiscipline::DisciplineGEP, "NumeroDisciplineGEP", "DISCIPLINEGEP",
              {.PeutEtreVide = true,
               .SansCopie = TCopieAbsente::Vider,
               .Champ = ChampDisciplineGEP,
               .Suppression = TSuppression::Vider,
               .ChampsDescription = {3, 4, 5}});
  // A merge keeps a discipline whose GEP discipline has no copy, without it;
  // a conversion leaves it out. Otherwise a copy, or the discipline of its name.
  t.D.PlacerPourFusion = [](std::uint32_t, const TContexteFusion& contexte) -> std::uint32_t {
    // Copied by value: the lookup by name below moves the table to another record, and the buffer
    // changes with it.
    const TDiscipline copie = *Unite().Tampon();
    const auto* source = static_cast<const TDiscipline*>(Unite().HandleDe(contexte.BaseSource));
    // Only a link lost on the way counts here: the source had a GEP discipline and the copy has
    // none. A discipline that never had one goes on to the insertion.
    if (contexte.ModeCourant == 3 && source && source->DisciplineGEP != 0 &&
        copie.DisciplineGEP == 0)
      return 0;
    // The insertion can fail because the name index is unique. The record already holding that
    // name then stands for the source's, and 0 is given only if that lookup fails too.
    if (InsererDisciplineCourante()) return Unite().NumeroCourant();
    return AllerALaDisciplineDeNom(copie.Nom.vue()) ? Unite().NumeroCourant() : 0;
  };
  // One layout serves two version ranges, as the files before version 11 differ only in the unit
  // of the returned means. The 9 bytes of Nom end at 13, hence the 3 zero bytes before the first
  // counter at 16.
  const auto courante = [&t](TBorneVersion borne) {
    t.Disposition(TailleFichier, borne)
        .Champ(&TDiscipline::Ident, 0)
        .Champ(&TDiscipline::Nom, 4)
        .Zeros(13, 3)
        .Champ(&TDiscipline::HSADiscipline, 16)
        .Champ(&TDiscipline::HeuresPostePRV, 20)
        .Champ(&TDiscipline::HeuresPoste, 24)
        .Champ(&TDiscipline::RestitutionMoyens, 28)
        .Champ(&TDiscipline::NombrePoste, 32)
        .Champ(&TDiscipline::DisciplineGEP, 36)
        .Champ(&TDiscipline::Libelle, 40);
  };
  courante({});
  courante(AvantVersion(11));
  // Must follow the declaration for versions before 11, the layout it belongs to. Current files
  // already hold minutes and would be spoilt by the conversion.
  t.ApresDecodage(&MoyensEnCentiemes);
  // Old records have no Ident, so Nom starts at 0. The 4 bytes skipped before Libelle, 20 to 23
  // here, are the GEP place whose offset is handed to Ancien; the two must be changed together.
  t.DispositionAncienFormat(40, AvantVersion(7))
      .Champ(&TDiscipline::Nom, 0)
      .Champ(&TDiscipline::HeuresPoste, 12)
      .Champ(&TDiscipline::NombrePoste, 16)
      .Champ(&TDiscipline::Libelle, 24)
      .ApresDecodage(Ancien(20));
  t.DispositionAncienFormat(48, AvantVersion(9))
      .Champ(&TDiscipline::Nom, 0)
      .Champ(&TDiscipline::HSADiscipline, 12)
      .Champ(&TDiscipline::HeuresPostePRV, 16)
      .Champ(&TDiscipline::HeuresPoste, 20)
      .Champ(&TDiscipline::NombrePoste, 24)
      .Champ(&TDiscipline::Libelle, 32)
      .ApresDecodage(Ancien(28));
  t.DispositionAncienFormat(52, AvantVersion(10))
      .Champ(&TDiscipline::Nom, 0)
      .Champ(&TDiscipline::HSADiscipline, 12)
      .Champ(&TDiscipline::HeuresPostePRV, 16)
      .Champ(&TDiscipline::HeuresPoste, 20)
      .Champ(&TDiscipline::RestitutionMoyens, 24)
      .Champ(&TDiscipline::NombrePoste, 28)
      .Champ(&TDiscipline::Libelle, 36)
      .ApresDecodage(Ancien(32));
  t.Index(IndexNom, true).Segment(&TDiscipline::Nom, Comparai::ComparaisonString);
  // Not unique: several disciplines may have the same GEP discipline, or none.
  t.Index(IndexDisciplineGEP, false)
      .Segment(&TDiscipline::DisciplineGEP, Comparai::ComparaisonCardinaux);
  t.Index(IndexLibelle, false).Segment(&TDiscipline::Libelle, Comparai::ComparaisonString);
  t.Index(IndexLibelleNom, false)
      .Segment(&TDiscipline::Libelle, Comparai::ComparaisonString)
      .Segment(&TDiscipline::Nom, Comparai::ComparaisonString);
  t.Decrire(DecrireNom, "Nom", &TDiscipline::Nom)
      .Decrire(DecrireHSADiscipline, "HSADiscipline", &TDiscipline::HSADiscipline,
               TGenreAffichage::Duree)
      .Decrire(DecrireHeuresPostePRV, "HeuresPostePRV", &TDiscipline::HeuresPostePRV)
      .Decrire(DecrireHeuresPoste, "HeuresPoste", &TDiscipline::HeuresPoste)
      .Decrire(DecrireRestitutionMoyens, "RestitutionMoyens", &TDiscipline::RestitutionMoyens,
               TGenreAffichage::Duree)
      .Decrire(DecrireNombrePoste, "NombrePoste", &TDiscipline::NombrePoste)
      .Decrire(DecrireDisciplineGEP, "DisciplineGEP", &TDiscipline::DisciplineGEP)
      .Decrire(DecrireLibelle, "Libelle", &TDiscipline::Libelle);
  t.D.ChampsLibelle = {DecrireNom};
  t.D.DoublonAncienVersExistant = true;
  // Creation, test and lookup of the default discipline must agree on what marks it, the empty
  // name.
  t.D.CreerParDefaut = [] { CreerDiscipline(""); };
  t.D.EstParDefaut = [](const void* a) { return static_cast<const TDiscipline*>(a)->Nom.empty(); };
  t.D.AllerAuParDefaut = [] { return AllerALaDisciplineDeNom(""); };
  t.D.ParDefautSelonSesArticles = true;
  // The records naming a deleted discipline take the default one instead;
  // a forecast structure too (rather than its subject's discipline, which
  // may be the one deleted).
  for (const char* table :
       {"RELATIONMATIEREMEF", "STRUCTUREPRV", "SERVICEPREVISIONNEL", "SERVICEREPARTITION", "COURS",
        "MATIERE", "PROFESSEUR", "INFOSPROFESSEUR", "SERVICECLASSEPREV", "STRUCTURECLASSEPREV",
        "RELATIONDISCIPLINESTRUCTUREPRV"})
    t.Cascade(std::string(table).append(".NumeroDiscipline"));
  return std::move(t).Description();
}

}  // namespace

TTableDe<TDiscipline>& Unite() {
  // Description only stores the lambdas that call Unite. Running one while the table is being
  // built would re-enter this initialisation, which C++ leaves undefined.
  static TTableDe<TDiscipline> unite(Description());
  return unite;
}

bool AllerALaDisciplineDeNom(std::string_view nom) {
  return Unite().AllerALaCle(IndexNom, &TDiscipline::Nom, nom);
}

bool AllerALaDisciplineDeDisciplineGEP(std::uint32_t disciplineGEP) {
  return Unite().AllerALaCle(IndexDisciplineGEP, &TDiscipline::DisciplineGEP, disciplineGEP);
}

std::uint32_t NumeroDisciplineDeDisciplineGEP(std::uint32_t disciplineGEP) {
  void* h = Unite().Handle();
  if (!h) return 0;
  const std::uint32_t courant = Unite().NumeroCourant();
  const std::uint32_t numero = AllerALaDisciplineDeDisciplineGEP(disciplineGEP)
                                   ? Unite().NumeroCourant()
                                   : NumeroDisciplineParDefaut();
  // The lookup, and perhaps the search for the default, has moved the current record, so the
  // caller's position is put back after the number is taken.
  Xi::AllerA(h, courant);
  return numero;
}

bool CreerDiscipline(std::string_view nom) {
  // The cut to 8 comes before the uniqueness check: "HISTOIRE1" and "HISTOIRE2" both become
  // "HISTOIRE", and the second is refused.
  return Unite().Creer([&](void* a) { static_cast<TDiscipline*>(a)->Nom = nom; });
}

bool CreerDisciplineDeDisciplineGEP(std::uint32_t disciplineGEP) {
  if (AllerALaDisciplineDeDisciplineGEP(disciplineGEP)) return false;
  const std::string nom = WinDisciplineGEP::LibelleDisciplineGEP(disciplineGEP);
  TDiscipline* d = Unite().Tampon();
  if (!d) return false;
  // The buffer may still hold the previous record, so it is reset before the two fields are set;
  // the other way round would wipe them.
  InitialiserDiscipline(*d);
  d->DisciplineGEP = disciplineGEP;
  d->Nom = nom;
  // Fails when the label, cut to 8, is a name already in use. The result is kept so that the
  // marking below still takes place.
  const bool ok = InsererDisciplineCourante();
  WinDisciplineGEP::ModifierTraiteDisciplineGEP(disciplineGEP, true);
  return ok;
}

std::string NomEtLibelleDisciplineCourante(std::string_view separateur) {
  if (Unite().NumeroCourant() == 0) return std::string();
  return NomDisciplineCourante() + std::string(separateur) + LibelleDisciplineCourante();
}

std::string NomEtLibelleDiscipline(std::uint32_t numero, std::string_view separateur) {
  std::string texte;
  Unite().AppliquerA(numero, [&] {
    texte = NomEtLibelleDisciplineCourante(separateur);
    return true;
  });
  return texte;
}

std::string TexteHSADisciplineCourante() {
  return Unite().TexteCourant(&TDiscipline::HSADiscipline, TGenreAffichage::Duree);
}
std::string TexteHeuresPostePRVDisciplineCourante() {
  return Unite().TexteCourant(&TDiscipline::HeuresPostePRV, TGenreAffichage::Entier);
}
std::string TexteHeuresPosteDisciplineCourante() {
  return Unite().TexteCourant(&TDiscipline::HeuresPoste, TGenreAffichage::Entier);
}
std::string TexteRestitutionMoyensDisciplineCourante() {
  return Unite().TexteCourant(&TDiscipline::RestitutionMoyens, TGenreAffichage::Duree);
}
std::string TexteNombrePosteDisciplineCourante() {
  return Unite().TexteCourant(&TDiscipline::NombrePoste, TGenreAffichage::Entier);
}

// Forecast uses alone do not keep a discipline: bits 0x4 and 0x20 give 0x24, which has nothing in
// common with the mask (0x3C1). One subject (0x80) is enough to keep it.
bool EstDisciplineUtilisee() { return UtilisationsDisciplineCourante(MasqueUtilisee) != 0; }

bool DisciplineUtilisee(std::uint32_t numero) {
  // Starts at true so that a number without a record answers "used", and no caller takes it for a
  // discipline free to delete.
  bool utilisee = true;
  Unite().AppliquerA(numero, [&] {
    utilisee = EstDisciplineUtilisee();
    return true;
  });
  return utilisee;
}

void SupprimerDisciplinesInutilisees() {
  ParcourirDisciplines(0, [] {
    if (!EstDisciplineUtilisee()) SupprimerDisciplineCourante(false);
    // False lets the walk go on to the next discipline; true would end it.
    return false;
  });
}

void CalculerHeuresPosteDisciplines() {
  ParcourirDisciplines(0, [] {
    // Noted before the inner walk, which compares each teacher's discipline with it. The teachers
    // are gone through again for each discipline, so the cost grows with the product of both
    // counts.
    const std::uint32_t discipline = Unite().NumeroCourant();
    std::int64_t somme = 0;
    WinProfesseur::ParcourirProfesseurs(0, [&] {
      if (WinProfesseur::DisciplineProfesseurCourant() == discipline)
        somme += WinProfesseur::QuotiteServiceProfesseurCourant();
      return false;
    });
    // The sum is made in 64 bits and held within the 32-bit range of the field, so a huge total
    // stops at the limit instead of wrapping to the other sign. Services of 1080 and 900 give
    // 1980.
    ModifierHeuresPosteDisciplineCourante(static_cast<std::int32_t>(
        std::clamp<std::int64_t>(somme, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max())));
    return false;
  });
}

void NettoyerDisciplines() {
  // The walk stops at the first teacher found without a discipline and then returns true. The
  // default teacher is left out of the test.
  const bool sansDiscipline = WinProfesseur::ParcourirProfesseurs(0, [] {
    return !WinProfesseur::EstProfesseurParDefaut() &&
           WinProfesseur::DisciplineProfesseurCourant() == 0;
  });
  // The deletion comes first, so that no hours are worked out for disciplines about to go.
  if (!sansDiscipline) SupprimerDisciplinesInutilisees();
  CalculerHeuresPosteDisciplines();
}

void CorrigerReferencesDisciplines() {
  // From version 10 on, the GEP disciplines are named by their Idents and
  // were resolved as they were read.
  if (!Version::EstAnterieure(Version::VersionBase, 10, 0, 0, 0, 1)) return;
  TUniteTable* gep = UniteTable::Trouver("DISCIPLINEGEP");
  void* h = Unite().Handle();
  ParcourirDisciplines(0, [&] {
    TDiscipline* d = Unite().Tampon();
    std::uint32_t numero = d->DisciplineGEP;
    // The translation replaces the place in numero with the record's number. When it fails, or the
    // GEP table is not found, the link becomes 0 rather than keep a place that could pass for a
    // record number.
    if (numero != 0 && !(gep && WinTranslation::TraduireReference(numero, gep->Handle())))
      numero = 0;
    d->DisciplineGEP = numero;
    // Written straight from the buffer rather than through the field's setter. This pass must run
    // once per load, since a second one would read the new numbers as places.
    Xi::Modifier(h);
    return false;
  });
}

void Initialiser() {
  Unite().Reinitialiser();
  // The teachers' module has started before this one: the deletion of a
  // teacher recomputes the post hours.
  WinProfesseur::Services.CalculerHeuresPosteDisciplines = &CalculerHeuresPosteDisciplines;
}

void Finaliser() {
  Unite().LibererStocks();
}

}  // namespace zem::WinDiscipline
