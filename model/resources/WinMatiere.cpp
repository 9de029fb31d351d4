/*
 * Defines the MATIERE table: its setters, references, file layouts, indexes, default record and
 * cascades go into one description, from which Unite() builds the table object on first use. The
 * routines below work on that object's single buffer and current record, so a lookup changes what
 * the next accessor reads. A change of group size or discipline runs in two steps: the old value
 * is noted when the change is admitted, then used after saving to carry the new value to dependent
 * records that still had the old one. Old-format files are decoded with raw places as references,
 * which CorrigerReferencesMatieres turns into record numbers once the tables are read.
 */
#include "model/resources/WinMatiere.h"

#include <utility>
#include <vector>

#include "framework/Format.h"
#include "framework/Version.h"
#include "model/WinTranslation.h"
#include "model/forecast/WinRelationDisciplineStructurePRV.h"
#include "model/forecast/WinStructurePRV.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/resources/WinMatiereGEP.h"
#include "model/resources/WinDuree.h"
#include "store/OctetsFichier.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinMatiere {

namespace {

// The fields of the discipline this table shows (the discipline's table is
// known by name only): its name and its label.
constexpr int NomDiscipline = 3, LibelleDiscipline = 10;

// The table is looked up by name at each call; the text is empty when no table of that name is
// found.
std::string TexteDiscipline(std::uint32_t discipline, int champ) {
  TUniteTable* u = UniteTable::Trouver("DISCIPLINE");
  return u ? u->TexteDuChamp(discipline, champ) : std::string();
}

// Both texts must be empty: a subject with a label but no code is an ordinary one.
bool EstParDefaut(const TMatiere& m) { return m.Code.empty() && m.Libelle.empty(); }

// The old format keeps the discipline and the nomenclature as places in
// their old sections, translated once every table is read
// (CorrigerReferencesMatieres); the default subject is never extracted.
void CompleterAncienneMatiere(TMatiere& m) {
  if (EstParDefaut(m)) m.EstExtraite = false;
}

// An old-format record names its GEP subject by its place in the file,
// with the GEP matricule and code: once the subject is inserted, its link is
// made from the record's bytes, the place translated once the GEP subjects
// are read (a link whose GEP subject the file does not hold then goes).
TEtapeApresLectureArticle LierMatiereGEPAncienne(std::uint32_t gep, std::uint32_t matricule,
                                                 std::uint32_t code) {
  // The three offsets are captured by value because the step is kept in the layout and runs later,
  // after this function has returned.
  return [gep, matricule, code](const void* disque, void* article, std::int32_t, std::int32_t) {
    const auto* f = static_cast<const std::uint8_t*>(disque);
    const std::uint32_t place = OctetsFichier::Lire32(f + gep);
    namespace L = WinRelationMatiereMatiereGEP;
    TRelationMatiereMatiereGEP* r = L::Unite().Tampon();
    // Place 0 means the record names no GEP subject, so no link is made.
    if (place == 0 || !r) return;
    // The link table's buffer is reused from one record to the next, so it is reset before its
    // fields are filled.
    L::InitialiserRelationMatiereMatiereGEP(*r);
    r->Matiere = Xi::NumeroCourant(article);
    r->MatiereGEP = place;
    r->CodeMatiereGEP = OctetsFichier::LireTexte<6>(f + code);
    r->MatriculeMatiereGEP = OctetsFichier::LireTexte<6>(f + matricule);
    L::InsererRelationMatiereMatiereGEPCourante();
  };
}

// A record of a base before version 11, once inserted: the GEP subject of
// its Ident at 60, when there is one, linked with the code at 68 and the
// matricule at 75.
void LierMatiereGEPAvant11(const void* disque, void* article, std::int32_t, std::int32_t mode) {
  // The status is tested before the lookup below, since other Xi calls can replace it; without an
  // inserted subject there is no number to link.
  if (mode != 0 || Xi::Statut != Xi::StatutInsere) return;
  const auto* f = static_cast<const std::uint8_t*>(disque);
  const std::uint32_t ident = OctetsFichier::Lire32(f + 60);
  const std::uint32_t gep = ident > 0 ? WinMatiereGEP::NumeroMatiereGEPDIdent(ident) : 0;
  if (gep == 0) return;
  WinRelationMatiereMatiereGEP::CreerRelationMatiereMatiereGEP(
      Xi::NumeroCourant(article), gep, OctetsFichier::LireTexte<6>(f + 68).vue(),
      OctetsFichier::LireTexte<6>(f + 75).vue());
}

// The value a change of a subject's group size or discipline replaces,
// noted when the change is admitted, so that the formations' relations and
// the forecast structures that had it follow once it is saved.
struct TValeurRemplacee {
  // Matiere 0 means that nothing is noted. Valeur has 64 bits so that it holds a signed group size
  // or an unsigned discipline number unchanged: 3000000000 would not fit in 32 signed bits.
  std::uint32_t Matiere = 0;
  std::int64_t Valeur = 0;
};
// One note for each of the two setters, so that a change of one field does not overwrite what the
// other noted.
TValeurRemplacee EffectifRemplace, DisciplineRemplacee;

// Refuses nothing: it uses the admission step because the record still holds the old group size
// then. SuivreEffectif reads the note once the new value is in place.
bool NoterEffectif(const void* article, const void*) {
  EffectifRemplace = {Unite().NumeroCourant(),
                      static_cast<const TMatiere*>(article)->EffectifParGroupe};
  return true;
}
// The same for the discipline, for SuivreDiscipline.
bool NoterDiscipline(const void* article, const void*) {
  DisciplineRemplacee = {Unite().NumeroCourant(), static_cast<const TMatiere*>(article)->Discipline};
  return true;
}

// The relations of the subject with the formations that had its group size
// take the new one.
void SuivreEffectif() {
  const std::uint32_t matiere = Unite().NumeroCourant();
  // Taking the note also empties it, so an old value serves one change at most.
  const TValeurRemplacee ancien = std::exchange(EffectifRemplace, {});
  // A note left by another subject is ignored: noted for 12 while 15 is current, nothing is
  // changed.
  if (matiere == 0 || ancien.Matiere != matiere) return;
  const auto nouveau = static_cast<std::uint32_t>(Unite().Tampon()->EffectifParGroupe);
  // The walk moves the current records, so the positions of both tables are held until the
  // function ends.
  TGardePosition garde(Unite());
  TGardePosition gardeRelations(WinRelationMatiereMEF::Unite());
  WinRelationMatiereMEF::ParcourirRelationsMatiereMEFDeLaMatiere(matiere, [&] {
    // With a group size going from 24 to 30, a relation at 24 takes 30, and one set apart at 18
    // keeps 18.
    if (WinRelationMatiereMEF::Unite().Tampon()->EffectifParGroupe == ancien.Valeur)
      WinRelationMatiereMEF::ModifierEffectifParGroupeRelationMatiereMEFCourante(nouveau);
    // False lets the walk go on to the next relation.
    return false;
  });
}

// The relations of the subject that had its discipline take the new one
// (their structures and services with them), and the discipline links of
// the subject's forecast structures that named it move to the new one.
void SuivreDiscipline() {
  const std::uint32_t matiere = Unite().NumeroCourant();
  const TValeurRemplacee ancienne = std::exchange(DisciplineRemplacee, {});
  if (matiere == 0 || ancienne.Matiere != matiere) return;
  // Read before any walk, while the buffer still holds the subject just saved.
  const std::uint32_t nouvelle = Unite().Tampon()->Discipline;
  TGardePosition garde(Unite());
  TGardePosition gardeRelations(WinRelationMatiereMEF::Unite());
  // The numbers are gathered first and the changes made after the walk, because changing a
  // relation's discipline reaches other tables and must not disturb the walk in progress.
  std::vector<std::uint32_t> relations;
  WinRelationMatiereMEF::ParcourirRelationsMatiereMEFDeLaMatiere(matiere, [&] {
    if (WinRelationMatiereMEF::Unite().Tampon()->Discipline == ancienne.Valeur)
      relations.push_back(WinRelationMatiereMEF::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t r : relations)
    WinRelationMatiereMEF::ModifierDisciplineRelationMatiereMEF(r, nouvelle);
  TGardePosition gardeStructures(WinStructurePRV::Unite());
  TGardePosition gardeLiens(WinRelationDisciplineStructurePRV::Unite());
  // Comes after the relations, so it sees the structures as those changes left them. A link that
  // names another discipline than the old one is left alone.
  WinStructurePRV::ParcourirStructuresPRVDeLaMatiere(matiere, [&] {
    WinRelationDisciplineStructurePRV::ParcourirRelationsDisciplineDeLaStructurePRVCourante([&] {
      if (WinRelationDisciplineStructurePRV::Unite().Tampon()->Discipline == ancienne.Valeur)
        WinRelationDisciplineStructurePRV::ModifierDisciplineRelationDisciplineStructurePRVCourante(
            nouvelle);
      return false;
    });
    return false;
  });
}

// Order matters here: DispositionCourante() refers to the layout declared just before it, so each
// step after reading must directly follow its own layout.
TDescriptionTable Description() {
  TDescripteur<TMatiere> t("MATIERE", CodeTable, "Matiere", "Matière", "la matiere");
  // Without ModifiableParDefaut a setter is refused on the default subject, so only its discipline
  // and nomenclature can change. Admettre runs before the save and Effet after it; the two work as
  // a pair.
  t.Modificateur(ChampCode, &TMatiere::Code)
      .Modificateur(ChampLibelle, &TMatiere::Libelle)
      .Modificateur(ChampCouleur, &TMatiere::CouleurMatiere)
      .Modificateur(ChampEffectifParGroupe, &TMatiere::EffectifParGroupe,
                    TOptionsModificateur{
                        .Liste = true, .Effet = &SuivreEffectif, .Admettre = &NoterEffectif})
      .Modificateur(ChampDiscipline, &TMatiere::Discipline,
                    TOptionsModificateur{.ModifiableParDefaut = true,
                                         .Effet = &SuivreDiscipline,
                                         .Admettre = &NoterDiscipline})
      .Modificateur(ChampNomenclature, &TMatiere::Nomenclature,
                    TOptionsModificateur{.ModifiableParDefaut = true});
  // Deleting a discipline gives its subjects the default discipline, where a nomenclature, which
  // may be empty, can be 0.
  t.Reference(&TMatiere::Discipline, "NumeroDiscipline", "DISCIPLINE",
              {.Champ = ChampDiscipline,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = 7,
               .ChampsDescription = {LibelleDiscipline}});
  t.Reference(&TMatiere::Nomenclature, "NumeroNomenclature", "NOMENCLATURE",
              {.PeutEtreVide = true, .Champ = ChampNomenclature, .ChampsDescription = {3}});
  // A text takes a length byte and its characters: Code fills 4 to 10, Libelle 11 to 41. The zeros
  // at 42 and 65 fill the gaps, bringing the colour to 44 and the record to 68 bytes.
  t.Disposition(TailleFichier)
      .Champ(&TMatiere::Ident, 0)
      .Champ(&TMatiere::Code, 4)
      .Champ(&TMatiere::Libelle, 11)
      .Zeros(42, 2)
      .Champ(&TMatiere::CouleurMatiere, 44)
      .Champ(&TMatiere::MaxHeures, 48)
      .Champ(&TMatiere::Discipline, 52)
      .Champ(&TMatiere::Nomenclature, 56)
      .Champ(&TMatiere::EffectifParGroupe, 60)
      .Champ(&TMatiere::EstPonderee, 64)
      .Zeros(65, 3);
  // Before version 11 the record also named its GEP subject (60, an Ident),
  // with the GEP code (68) and matricule (75).
  t.Disposition(84, AvantVersion(11))
      .Champ(&TMatiere::Ident, 0)
      .Champ(&TMatiere::Code, 4)
      .Champ(&TMatiere::Libelle, 11)
      .Champ(&TMatiere::CouleurMatiere, 44)
      .Champ(&TMatiere::MaxHeures, 48)
      .Champ(&TMatiere::Discipline, 52)
      .Champ(&TMatiere::Nomenclature, 56)
      .Champ(&TMatiere::EffectifParGroupe, 64)
      .Champ(&TMatiere::EstPonderee, 82);
  // Belongs to the 84-byte layout only: its bytes at 60 are the GEP Ident, where the 68-byte
  // record has the group size.
  t.DispositionCourante().ApresLectureArticle = &LierMatiereGEPAvant11;
  // Old-format files of version 6: a shorter label, no discipline.
  t.DispositionAncienFormat(64, AvantVersion(7))
      .Champ(&TMatiere::Code, 0)
      .Champ(&TMatiere::Libelle, 7, 13)
      .Champ(&TMatiere::MaxHeures, 20)
      .Champ(&TMatiere::CouleurMatiere, 28)
      .Champ(&TMatiere::EstPonderee, 43)
      .Constante(&TMatiere::Discipline, 0)
      .Constante(&TMatiere::Nomenclature, 0)
      .Champ(&TMatiere::EstExtraite, 48)
      .Champ(&TMatiere::ValeurTriMatiere, 52)
      .ApresDecodage([](const std::uint8_t* f, TMatiere& m) {
        // Replaces the constant 0 with the raw place in the old file, which is no record number
        // until CorrigerReferencesMatieres has run.
        m.Nomenclature = OctetsFichier::Lire32(f + 44);
        // In bases of subversion 0, a maximum above the places of a day becomes 0, no maximum:
        // with 20 places, 24 gives 0 and 20 stays.
        if (Version::VersionBase.SousVersion == 0 &&
            m.MaxHeures > WinPreference::InfosBaseCourante().PlacesParJour)
          m.MaxHeures = 0;
        CompleterAncienneMatiere(m);
        return true;
      });
  // The arguments are the offsets of the place, the matricule and the code, in that order.
  t.DispositionCourante().ApresLectureArticle = LierMatiereGEPAncienne(32, 36, 56);
  // Old-format files before version 10.
  t.DispositionAncienFormat(84, AvantVersion(10))
      .Champ(&TMatiere::Code, 0)
      .Champ(&TMatiere::Libelle, 7)
      .Champ(&TMatiere::MaxHeures, 40)
      .Constante(&TMatiere::Discipline, 0)
      .Champ(&TMatiere::CouleurMatiere, 48)
      .Champ(&TMatiere::EstPonderee, 63)
      .Constante(&TMatiere::Nomenclature, 0)
      .Champ(&TMatiere::EstExtraite, 68)
      .Champ(&TMatiere::ValeurTriMatiere, 72)
      .ApresDecodage([](const std::uint8_t* f, TMatiere& m) {
        // The disciplines of files before 8.5 are not kept.
        if (!Version::EstAnterieure(Version::VersionBase, 8, 5, 0, 0, 2))
          m.Discipline = OctetsFichier::Lire32(f + 44);
        // Read whatever the version, unlike the discipline. A discipline left at 0 above becomes
        // the default one in CorrigerReferencesMatieres.
        m.Nomenclature = OctetsFichier::Lire32(f + 64);
        CompleterAncienneMatiere(m);
        return true;
      });
  t.DispositionCourante().ApresLectureArticle = LierMatiereGEPAncienne(52, 56, 76);
  // The label comes first so that AllerALaMatiereDeLibelle can search on it with an empty code.
  t.Index(IndexLibelleCode, true)
      .Segment(&TMatiere::Libelle, Comparai::ComparaisonString)
      .Segment(&TMatiere::Code, Comparai::ComparaisonString);
  // Not unique: two subjects may share a code if their labels differ.
  t.Index(IndexCode, false).Segment(&TMatiere::Code, Comparai::ComparaisonString);
  t.Index(IndexCouleur, false)
      .Segment(&TMatiere::CouleurMatiere, Comparai::ComparaisonEntiersLongs);
  t.Index(IndexValeurTri, false)
      .Segment(&TMatiere::ValeurTriMatiere, Comparai::ComparaisonEntiersLongs);
  t.Index(IndexExtraites, false)
      .Segment(&TMatiere::EstExtraite, Comparai::ComparaisonBooleensInverses)
      .Segment(&TMatiere::ValeurTriMatiere, Comparai::ComparaisonEntiersLongs);
  t.Decrire(DecrireCode, "Code", &TMatiere::Code)
      .Decrire(DecrireLibelle, "Libelle", &TMatiere::Libelle)
      .DecrireTexte(DecrireCouleur, "CouleurMatiere",
                    [](const TMatiere& m) { return Format("%8x", m.CouleurMatiere); })
      .Decrire(DecrireMaxHeures, "MaxHeures", &TMatiere::MaxHeures)
      .Decrire(DecrireDiscipline, "Discipline", &TMatiere::Discipline)
      .Decrire(DecrireNomenclature, "Nomenclature", &TMatiere::Nomenclature)
      .Decrire(DecrireEffectif, "EffectifParGroupe", &TMatiere::EffectifParGroupe)
      .Decrire(DecrireEstPonderee, "EstPonderee", &TMatiere::EstPonderee, TGenreAffichage::VraiFaux)
      .Decrire(DecrireEstExtraite, "EstExtraite", &TMatiere::EstExtraite, TGenreAffichage::VraiFaux)
      .Decrire(DecrireValeurTri, "ValeurTriMatiere", &TMatiere::ValeurTriMatiere);
  t.D.ChampsIdentification = {DecrireCode, DecrireLibelle};
  t.D.ChampsLibelle = {DecrireLibelle};
  t.D.ChampExtraction = offsetof(TMatiere, EstExtraite);
  // Gives a new record its starting values; CreerMatiere itself sets only the code and the label.
  // The group size and the default discipline are read at each creation, so they follow the base's
  // current settings.
  t.D.Initialiser = [](void* a) {
    auto& m = *static_cast<TMatiere*>(a);
    m.CouleurMatiere = CouleurParDefaut;
    m.Discipline = UniteTable::NumeroParDefautDe("DISCIPLINE");
    m.EffectifParGroupe = WinPreference::InfosBaseCourante().EffectifParGroupe;
    m.ValeurTriMatiere = ValeurTriParDefaut;
  };
  // The unique index on the pair keeps a second default subject from being made.
  t.D.CreerParDefaut = [] { CreerMatiere("", ""); };
  t.D.EstParDefaut = [](const void* a) { return EstParDefaut(*static_cast<const TMatiere*>(a)); };
  t.D.AllerAuParDefaut = [] { return AllerALaMatiereDeLibelleEtCode("", ""); };
  t.D.ParDefautSelonSesArticles = true;
  // The absences and the teachers whose preferred subject it is get the
  // default subject; its subject-pair rules and the links of groups to it go.
  t.Cascade("RELATIONCOURSRESSOURCE.NumeroMatiere")
      .Cascade("COURS.NumeroMatiere")
      .Cascade("ABSENCE.NumeroMatiere")
      .Cascade("PROFESSEUR.NumeroMatierePref")
      .Cascade("SERVICEPREVISIONNEL.NumeroMatiere")
      .Cascade("SERVICECLASSEPREV.NumeroMatiere")
      .Cascade("ALIGNEMENTMATIEREPREVISIONNEL.NumeroMatiere")
      .Cascade("ALIGNEMENTPREVISIONNEL.NumeroMatiere")
      .Cascade("CONTRAINTEMATIERECLASSE.NumeroMatiere1")
      .Cascade("CONTRAINTEMATIERECLASSE.NumeroMatiere2")
      .Cascade("RELATIONCLASSEMATIERE.NumeroMatiere")
      .Cascade("RELATIONFAMILLE.NumeroElement")
      .Cascade("RELATIONGROUPEMATIERE.NumeroMatiere")
      .Cascade("RELATIONMATIEREELEVE.NumeroMatiere")
      .Cascade("RELATIONMATIEREMEF.NumeroMatiere")
      .Cascade("STRUCTUREPRV.NumeroMatiere")
      .Cascade("STRUCTUREPRV.NumeroSousMatiere")
      .Cascade("RELATIONASSOUPLISSEMENTMATIERERESSOURCE.NumeroMatiere")
      .Cascade("RELATIONREMPLACANTMATIERE.NumeroMatiere")
      .Cascade("SERVICEREPARTITION.NumeroMatiere")
      .Cascade("RELATIONPROFMATIERE.NumeroMatiere")
      .Cascade("RELATIONMATIEREMATIEREGEP.NumeroMatiere")
      .Cascade("RENCONTRE.NumeroMatiere");
  return std::move(t).Description();
}

}  // namespace

// Built at the first call, whatever the order in which units start. Description() must not call
// Unite() directly while it runs, as that would re-enter the initialisation; its lambdas may,
// since they run later.
TTableDe<TMatiere>& Unite() {
  static TTableDe<TMatiere> unite(Description());
  return unite;
}

bool ModifierCodeEtLibelleMatiereCourante(std::string_view code, std::string_view libelle) {
  // Both texts are cut and copied before the record is touched, so a view on the current record's
  // own text stays usable.
  const ShortString<6> c(code);
  const ShortString<30> l(libelle);
  // One change for both fields, so the unique index sees only the final pair. Going from (Maths,
  // A) to (Physique, B) label first would pass through (Physique, A) and fail if that pair exists.
  return Unite().ModifierCourant(ChampCodeEtLibelle, {}, [&](void* a) {
    auto& m = *static_cast<TMatiere*>(a);
    m.Code = c;
    m.Libelle = l;
  });
}

// Takes the label first, the reverse of CreerMatiere. The key is written in the unit's buffer,
// over the fields of the record that was there.
bool AllerALaMatiereDeLibelleEtCode(std::string_view libelle, std::string_view code) {
  TMatiere* m = Unite().Tampon();
  if (!m) return false;
  m->Libelle = libelle;
  m->Code = code;
  return Unite().ChercherExact(IndexLibelleCode);
}

bool AllerALaMatiereDeCode(std::string_view code) {
  TMatiere* m = Unite().Tampon();
  if (!m) return false;
  m->Code = code;
  return Unite().ChercherExact(IndexCode);
}

bool AllerALaMatiereDeLibelle(std::string_view libelle) {
  TMatiere* m = Unite().Tampon();
  if (!m) return false;
  // Kept apart because the search loads the record it reaches into the buffer, over the label
  // sought.
  const ShortString<30> cherche(libelle);
  m->Libelle = cherche;
  // The empty code sorts before the others, so the search lands on the first subject of the label.
  m->Code = "";
  Xi::Chercher(Unite().Handle(), IndexLibelleCode);
  // The index ignores case, the comparison does not: a search for "Anglais" that reaches "ANGLAIS"
  // answers false, with the buffer already changed.
  return Xi::Statut > 0 && m->Libelle.vue() == cherche.vue();
}

std::uint32_t RangMatiere(std::uint32_t numero) {
  void* h = Unite().Handle();
  return h && numero != 0 ? Xi::RangDe(h, numero, IndexLibelleCode) : 0;
}

// The texts are cut when assigned, and the pair is compared as cut: under one label, "ANGLAIS1"
// and "ANGLAIS2" both become "ANGLAI" and the second is refused.
bool CreerMatiere(std::string_view code, std::string_view libelle) {
  return Unite().Creer([&](void* a) {
    auto& m = *static_cast<TMatiere*>(a);
    m.Code = code;
    m.Libelle = libelle;
  });
}

std::string TexteMaxHeuresMatiereCourante() {
  const std::int32_t places = MaxHeuresMatiereCourante();
  // Also keeps a negative value from the unsigned conversion below, where -1 would become
  // 4294967295.
  if (places <= 0) return std::string();
  return WinDuree::DureeEnTexte(2u * static_cast<std::uint32_t>(places), true);
}

std::string TexteEffectifParGroupeMatiereCourante() {
  const std::int32_t effectif = EffectifParGroupeMatiereCourante();
  return effectif == 0 ? std::string("-") : IntToStr(effectif);
}

std::string TexteDisciplineMatiereCourante() {
  const std::uint32_t discipline = DisciplineMatiereCourante();
  // The space is always there, so the text is never empty, even when both parts are.
  return TexteDiscipline(discipline, NomDiscipline) + " " +
         TexteDiscipline(discipline, LibelleDiscipline);
}

bool EffectifParGroupeEgal(std::int32_t effectif) {
  // The number is tested first, so the buffer is not read when there is no current subject.
  return Unite().NumeroCourant() != 0 && Unite().Tampon()->EffectifParGroupe == effectif;
}

bool AjouterMatiereCouranteALaListe(TListeNumeros& liste) {
  return Unite().AjouterCourantALaListe(liste);
}

// To be run once, after the disciplines and nomenclatures are read: a second run would take the
// numbers it wrote for places.
void CorrigerReferencesMatieres() {
  // Files of version 10 and later named their records by Ident: their
  // references were resolved while they were read.
  if (!Version::EstAnterieure(Version::VersionBase, 10, 0, 0, 0, 1)) return;
  TUniteTable* disciplines = UniteTable::Trouver("DISCIPLINE");
  TUniteTable* nomenclatures = UniteTable::Trouver("NOMENCLATURE");
  const std::uint32_t parDefaut = disciplines ? disciplines->NumeroParDefaut() : 0;
  ParcourirMatieres(0, [&] {
    TMatiere& m = *Unite().Tampon();
    // TraduireReference changes its argument in place, so it works on a copy; place 0, an unknown
    // place or an absent table gives the default discipline.
    std::uint32_t d = m.Discipline;
    m.Discipline =
        d != 0 && disciplines && WinTranslation::TraduireReference(d, disciplines->Handle())
            ? d
            : parDefaut;
    // There is no default nomenclature to fall back on, so a failed translation gives 0.
    std::uint32_t n = m.Nomenclature;
    m.Nomenclature =
        n != 0 && nomenclatures && WinTranslation::TraduireReference(n, nomenclatures->Handle())
            ? n
            : 0;
    // Written directly, not through the setters, so NoterDiscipline and SuivreDiscipline do not
    // run: translating a place is not a change of discipline to pass on.
    Xi::Modifier(Unite().Handle());
    return false;
  });
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinMatiere
