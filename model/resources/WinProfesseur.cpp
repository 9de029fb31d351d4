/*
 * Describes the teachers' table to the generic table engine and adds the operations that work on
 * the current teacher. Description() gathers the fields, file layouts by version, indexes,
 * references, default records and deletion steps, and Unite() builds the table from it at its
 * first use. The other functions share that table's current position and record buffer: a search
 * fills the buffer with its key and then moves, and the setters and texts act on the record found
 * there. Values computed elsewhere, such as the weighted occupation, are refreshed through the
 * hooks of Services just before they are read. Initialiser puts these hooks back to their
 * defaults, so other modules must plug theirs in after it.
 */
#include "model/resources/WinProfesseur.h"

#include <algorithm>
#include <utility>

#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/TexteLocale.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "framework/Version.h"
#include "model/WinTranslation.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/repartition/WinServiceRepartitionCours.h"
#include "model/relations/WinMultiBases.h"
#include "model/relations/WinOldSections.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinMatiere.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/OctetsFichier.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinProfesseur {

namespace {

using P = TProfesseur;

// A record of a base before version 11, once inserted: the GEP teacher of
// its Ident at 172, when there is one, linked with the teacher's individual
// number.
void LierProfesseurGEPAvant11(const void* disque, void* article, std::int32_t, std::int32_t mode) {
  // The link needs the number the teacher was given in the table, so nothing is done unless the
  // insertion has succeeded.
  if (mode != 0 || Xi::Statut != Xi::StatutInsere) return;
  // The GEP Ident is taken from the raw file bytes because no field of the record receives it.
  // From version 11 on, offset 172 holds NumeroIndividu instead, so this read is valid for the old
  // 232-byte layout alone.
  const std::uint32_t ident = OctetsFichier::Lire32(static_cast<const std::uint8_t*>(disque) + 172);
  const std::uint32_t gep = ident > 0 ? WinProfesseurGEP::NumeroProfesseurGEPDIdent(ident) : 0;
  if (gep == 0) return;
  WinRelationProfesseurProfesseurGEP::CreerRelationProfesseurProfesseurGEP(
      Xi::NumeroCourant(article), gep, static_cast<const P*>(article)->NumeroIndividu.vue());
}

// Key and text pairs, registered by Initialiser. The key must stay identical, accent included, to
// the one NomProfesseurNonDesigne asks for.
const Traduction::TTexte Textes[] = {
    {"WinProfesseur/NomProfNonDesigné", "Non désigné"},
};

// The fields of the discipline that the teachers show (the discipline's
// table is known by name only): its name and its label.
constexpr int NomDiscipline = 3, LibelleDiscipline = 10;

// No flag marks the default teacher: it is the record whose two names are both empty. A teacher
// with just one of them empty is an ordinary one.
bool EstParDefaut(const P& p) { return p.Nom.empty() && p.Prenom.empty(); }

// A date of 0 stands for a date not filled in and gives an empty text, not the calendar's day
// zero.
std::string TexteDate(TDateTime date) {
  return date == 0 ? std::string() : FormatDateTime(Regional().FormatDateCourt, date);
}

// The table is looked up by name at each call, which spares this code a dependency on the
// discipline's header. The text is empty when no such table is registered.
std::string TexteDiscipline(std::uint32_t discipline, int champ) {
  TUniteTable* u = UniteTable::Trouver("DISCIPLINE");
  return u ? u->TexteDuChamp(discipline, champ) : std::string();
}

// Takes minutes. The last argument is the opposite of SaisieEnMinutes, read at each call, so a
// change of that setting shows at the next text.
std::string TexteDuree(std::int32_t minutes) {
  return TCustomTime::DureeEnChaine(minutes, false, !Times::Reglages().SaisieEnMinutes);
}

// "*" for no limit (8), else the number.
std::string TexteDemiJournees(std::int32_t n) { return n == 8 ? std::string("*") : IntToStr(n); }

// The provisional default status (the status table is known by name only):
// a default status whose kind (its setter 0x02) is provisional.
std::uint32_t NumeroStatutProvisoireParDefaut() {
  // Gives 0 when the status table is absent or Brute(), and also when no default status is
  // provisional.
  TUniteTable* statuts = UniteTable::Trouver("STATUT");
  if (!statuts || statuts->Brute()) return 0;
  std::uint32_t trouve = 0;
  // The function returns true to end the walk, so the first status that fits both conditions is
  // kept.
  statuts->Parcourir(0, [&] {
    if (statuts->EstParDefaut() &&
        statuts->ValeurDuModificateur(statuts->NumeroCourant(), 0x02) == 1)
      trouve = statuts->NumeroCourant();
    return trouve != 0;
  });
  // Still 0 here if the walk found nothing; the decoding of old files then stores that 0 as the
  // teacher's status.
  return trouve;
}

// The fields every layout of files of version 11 and later holds.
void ChampsCourants(TDescripteur<P>& t) {
  // Each field is tied to its byte offset in the file, whatever its place in the structure. Two
  // layouts share this list, so moving or adding an entry changes how both are read. The Zeros
  // entries cover the padding: RemplacantPotentiel takes byte 228 and 229 to 231 fill up to
  // NombreHeuresP1 at 232.
  t.Champ(&P::Ident, 0)
      .Champ(&P::Nom, 4)
      .Champ(&P::Prenom, 35)
      .Champ(&P::Abrev, 52)
      .Champ(&P::Infos, 58)
      .Champ(&P::EMail, 99)
      .Champ(&P::NombreDOccurences, 160)
      .Champ(&P::Civilite, 164)
      .Champ(&P::Discipline, 168)
      .Champ(&P::NumeroIndividu, 172)
      .Champ(&P::TravailEnDemiJournee, 183)
      .Champ(&P::QuotiteAnnuelle, 184)
      .Champ(&P::QuotiteService, 188)
      .Champ(&P::MaxHeuresParJour, 192)
      .Champ(&P::MaxHeuresMatin, 196)
      .Champ(&P::MaxHeuresApresMidi, 200)
      .Champ(&P::MaxHeuresServices, 204)
      .Champ(&P::MaxMatinsTravailles, 208)
      .Champ(&P::MaxApresMidisTravailles, 212)
      .Champ(&P::JoursLibresGarantis, 216)
      .Champ(&P::DemiJoursLibresGarantis, 220)
      .Champ(&P::Statut, 224)
      .Champ(&P::RemplacantPotentiel, 228)
      .Zeros(229, 3)
      .Champ(&P::NombreHeuresP1, 232)
      .Zeros(236, 4)
      .Champ(&P::DateNaissance, 240)
      .Champ(&P::LieuNaissance, 248)
      .Champ(&P::Diplome, 279)
      .Champ(&P::EtablissementVS, 340)
      .Champ(&P::DureeComplementaireService, 344)
      .Champ(&P::Commentaire, 348)
      .Champ(&P::NumeroInsee, 604)
      .Zeros(618, 6)
      .Champ(&P::DateEntreeEchelon, 624)
      .Champ(&P::NoteInspection, 632)
      .Champ(&P::Matiere, 636);
}

// Run once, by Unite(). The order of the calls matters in places: DispositionCourante() and
// ApresDecodage apply to the layout declared just before them, and the cascade steps are carried
// out in the order written. The functions stored here call Unite() themselves, which is fine later
// but must not happen while the description is still being built.
TDescriptionTable Description() {
  TDescripteur<P> t("PROFESSEUR", CodeTable, "Professeur", "Professeur", "le professeur");
  const TOptionsModificateur liste{.Liste = true};
  const TOptionsModificateur compare{.Comparer = true};
  t.Modificateur(ChampNom, &P::Nom, liste)
      .Modificateur(ChampPrenom, &P::Prenom, liste)
      .Modificateur(ChampAbrev, &P::Abrev, liste)
      .Modificateur(ChampInfos, &P::Infos, liste)
      .Modificateur(ChampEMail, &P::EMail, liste)
      // The undesignated teacher keeps the count that tells it: the check
      // would set it back.
      .Modificateur(ChampNombreDOccurences, &P::NombreDOccurences,
                    TOptionsModificateur{.Admettre =
                                             [](const void* article, const void* valeur) {
                                               // Two cases are admitted: a teacher of another name
                                               // takes whatever count is given, and the
                                               // undesignated one takes OccurencesNonDesigne and
                                               // nothing else. Since that exact value passes, the
                                               // repair made by the default record's check goes
                                               // through this same setter.
                                               return static_cast<const P*>(article)->Nom.vue() !=
                                                          NomProfesseurNonDesigne() ||
                                                      *static_cast<const std::int32_t*>(valeur) ==
                                                          OccurencesNonDesigne;
                                             }})
      .Modificateur(ChampCivilite, &P::Civilite, {.ModifiableParDefaut = true, .Liste = true})
      // The distribution services of the teacher follow its discipline.
      .Modificateur(ChampDiscipline, &P::Discipline,
                    {.ModifiableParDefaut = true,
                     .Comparer = true,
                     .Liste = true,
                     .Effet =
                         [] {
                           // The hook gets the number of the current teacher, the one just
                           // modified. It stays empty until another module sets it, hence the
                           // test.
                           if (Services.DisciplineChangee) Services.DisciplineChangee(Unite().NumeroCourant());
                         }})
      .Modificateur(ChampTravailEnDemiJournee, &P::TravailEnDemiJournee)
      .Modificateur(ChampQuotiteService, &P::QuotiteService, liste)
      .Modificateur(ChampMaxHeuresParJour, &P::MaxHeuresParJour)
      .Modificateur(ChampMaxHeuresMatin, &P::MaxHeuresMatin)
      .Modificateur(ChampMaxHeuresApresMidi, &P::MaxHeuresApresMidi)
      .Modificateur(ChampMaxHeuresServices, &P::MaxHeuresServices, liste)
      .Modificateur(ChampMaxMatinsTravailles, &P::MaxMatinsTravailles)
      .Modificateur(ChampMaxApresMidisTravailles, &P::MaxApresMidisTravailles)
      .Modificateur(ChampJoursLibresGarantis, &P::JoursLibresGarantis)
      .Modificateur(ChampDemiJoursLibresGarantis, &P::DemiJoursLibresGarantis)
      .Modificateur(ChampStatut, &P::Statut, liste)
      .Modificateur(ChampRemplacantPotentiel, &P::RemplacantPotentiel, liste)
      .Modificateur(ChampNombreHeuresP1, &P::NombreHeuresP1)
      .Modificateur(ChampLieuNaissance, &P::LieuNaissance, compare)
      .Modificateur(ChampDiplome, &P::Diplome, compare)
      .Modificateur(ChampEtablissementVS, &P::EtablissementVS)
      .Modificateur(ChampDureeComplementaireService, &P::DureeComplementaireService)
      .Modificateur(ChampCommentaire, &P::Commentaire, compare)
      .Modificateur(ChampDateEntreeEchelon, &P::DateEntreeEchelon,
                    {.Comparer = true, .Liste = true})
      .Modificateur(ChampNoteInspection, &P::NoteInspection)
      .Modificateur(ChampDateNaissance, &P::DateNaissance, compare)
      .Modificateur(ChampNumeroInsee, &P::NumeroInsee, compare)
      .Modificateur(ChampMatiere, &P::Matiere, {.ModifiableParDefaut = true, .Liste = true})
      .Modificateur(ChampAccepteSMS, &P::AccepteSMS);
  // The references, in the order of the checks. A deleted discipline, status
  // or subject gives its teachers the default one; a deleted establishment
  // leaves them none.
  t.Reference(&P::Civilite, "NumeroCivilite", "CIVILITE",
              {.Champ = ChampCivilite, .ChampsDescription = {3}});
  // Utilisation is the usage bit this reference takes in the table it points to. The bits belong
  // to each target table, so STATUT and ETABLISSEMENTVS can both use 1.
  t.Reference(&P::Discipline, "NumeroDiscipline", "DISCIPLINE",
              {.Champ = ChampDiscipline,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = 8,
               .ChampsDescription = {LibelleDiscipline}});
  t.Reference(&P::Statut, "NumeroStatut", "STATUT",
              {.Champ = ChampStatut,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = 1,
               .ChampsDescription = {3}});
  // The one reference of the five that may be empty: 0 is a valid value here, and it is what Vider
  // leaves when the establishment is deleted.
  t.Reference(&P::EtablissementVS, "NumeroEtablissementVS", "ETABLISSEMENTVS",
              {.PeutEtreVide = true,
               .Champ = ChampEtablissementVS,
               .Suppression = TSuppression::Vider,
               .Utilisation = 1,
               .ChampsDescription = {3}});
  t.Reference(&P::Matiere, "NumeroMatierePref", "MATIERE",
              {.Champ = ChampMatiere,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = 21,
               .ChampsDescription = {WinMatiere::DecrireLibelle}});

  // The current layout: the shared fields end at 636 + 4 = 640, AccepteSMS takes byte 640, and 7
  // bytes of padding bring the record to 648.
  t.Disposition(TailleFichier);
  ChampsCourants(t);
  // Kept out of ChampsCourants because files of version 11 end at 640 and have no such byte.
  t.Champ(&P::AccepteSMS, 640).Zeros(641, 7);
  // Files before version 11: durations in hundredths of an hour, a
  // provisional flag in place of the status, the GEP teacher at 172.
  t.Disposition(232, AvantVersion(11))
      .Champ(&P::Ident, 0)
      .Champ(&P::Nom, 4)
      .Champ(&P::Prenom, 35)
      .Champ(&P::Abrev, 52)
      .Champ(&P::Infos, 58)
      .Champ(&P::EMail, 99)
      .Champ(&P::NombreDOccurences, 160)
      .Champ(&P::Civilite, 164)
      .Champ(&P::Discipline, 168)
      .Champ(&P::NumeroIndividu, 176)
      .Champ(&P::TravailEnDemiJournee, 187)
      .Champ(&P::QuotiteAnnuelle, 188)
      .Champ(&P::QuotiteService, 192)
      .Champ(&P::MaxHeuresParJour, 196)
      .Champ(&P::MaxHeuresMatin, 200)
      .Champ(&P::MaxHeuresApresMidi, 204)
      .Champ(&P::MaxHeuresServices, 208)
      .Champ(&P::MaxMatinsTravailles, 212)
      .Champ(&P::MaxApresMidisTravailles, 216)
      .Champ(&P::JoursLibresGarantis, 220)
      .Champ(&P::DemiJoursLibresGarantis, 224)
      .Champ(&P::RemplacantPotentiel, 229)
      .ApresDecodage([](const std::uint8_t* f, P& p) {
        // Hundredths of an hour become minutes: 1800 hundredths, or 18 hours, give 1080.
        // QuotiteAnnuelle and the next two are the durations of this layout; the MaxHeures limits
        // of the day, morning and afternoon count places and must not be converted.
        p.QuotiteAnnuelle = TCustomTime::CentiemesEnMinutes(p.QuotiteAnnuelle);
        p.QuotiteService = TCustomTime::CentiemesEnMinutes(p.QuotiteService);
        p.MaxHeuresServices = TCustomTime::CentiemesEnMinutes(p.MaxHeuresServices);
        // Byte 228 is the old provisional flag, read from the file buffer since no field is mapped
        // to it. 0 gives the default status, another value the provisional default one.
        p.Statut = f[228] == 0 ? UniteTable::NumeroParDefautDe("STATUT")
                               : NumeroStatutProvisoireParDefaut();
        // The layout names no subject: the default one.
        p.Matiere = WinMatiere::NumeroMatiereParDefaut();
        return true;
      });
  // Must stay between the 232-byte layout and the 640-byte one: DispositionCourante() is the last
  // layout declared, and the function reads an offset that has this meaning in the old files only.
  t.DispositionCourante().ApresLectureArticle = &LierProfesseurGEPAvant11;
  // The statuses the provisional flag points to exist before the teachers
  // are read.
  t.DispositionCourante().AvantLecture = [](TNetXi&, bool) {
    // Without this step NumeroStatutProvisoireParDefaut would find no status in an empty table,
    // and provisional teachers would be read with status 0.
    if (TUniteTable* statuts = UniteTable::Trouver("STATUT")) statuts->CreerParDefaut();
    return true;
  };
  // Files of version 11: no AccepteSMS.
  t.Disposition(640, AvantVersion(12));
  // The shared fields stop exactly at 640, the size of this layout. A field added to the current
  // files therefore goes after this list, as AccepteSMS does, and not into it.
  ChampsCourants(t);

  // The two names together form the key. AllerAuProfesseurDeNom writes both into the buffer before
  // searching here, and the default teacher is the entry whose two parts are empty.
  t.Index(IndexNoms, true)
      .Segment(&P::Nom, Comparai::ComparaisonString)
      .Segment(&P::Prenom, Comparai::ComparaisonString);
  // The inverse comparison of booleans puts the extracted teachers ahead of the others; within
  // each group the order is that of the names.
  t.Index(IndexExtraits, false)
      .Segment(&P::EstExtrait, Comparai::ComparaisonBooleensInverses)
      .Segment(&P::Nom, Comparai::ComparaisonString)
      .Segment(&P::Prenom, Comparai::ComparaisonString);
  // DureeRestante appears in no file layout: this order rests on a value worked out in memory, not
  // on one read from the base.
  t.Index(IndexDureeRestante, false).Segment(&P::DureeRestante, Comparai::ComparaisonEntiers);

  // Each of these helpers takes a pointer to a field and returns the function that makes its text.
  // The captures are by value because the returned functions are called long after Description()
  // has ended.
  const auto duree = [](std::int32_t P::*champ) {
    return [champ](const P& p) { return TexteDuree(p.*champ); };
  };
  const auto places = [](std::int32_t P::*champ) {
    return [champ](const P& p) { return TexteNombreDePlaces(p.*champ); };
  };
  // The record handed in is ignored on purpose: the hook first refreshes the computed values, then
  // the value is read again from the current teacher. The teacher to describe must therefore be
  // the current one. DureeRestante, described with `duree`, takes its value straight from the
  // record, with no refresh.
  const auto calculee = [](std::int32_t P::*champ, bool enDuree) {
    return [champ, enDuree](const P&) {
      if (Services.MettreAJourValeursCalculees) Services.MettreAJourValeursCalculees();
      const std::int32_t v = Unite().ValeurCourante(champ);
      return enDuree ? TexteDuree(v) : IntToStr(v);
    };
  };
  // The numbers identify the descriptions for the callers and for lists such as
  // ChampsIdentification, so an existing one must not be reused or shifted.
  t.Decrire(DecrireNom, "Nom", &P::Nom)
      .Decrire(DecrirePrenom, "Prénom", &P::Prenom)
      .Decrire(5, "Abrev.", &P::Abrev)
      .Decrire(6, "Infos", &P::Infos)
      .Decrire(7, "EMail", &P::EMail)
      .Decrire(8, "NombreDOccurences", &P::NombreDOccurences)
      .Decrire(DecrireCivilite, "Civilite", &P::Civilite)
      .Decrire(DecrireDiscipline, "Discipline", &P::Discipline)
      .Decrire(11, "NumeroIndividu", &P::NumeroIndividu)
      .Decrire(12, "TravailEnDemiJournee", &P::TravailEnDemiJournee)
      .Decrire(13, "QuotiteAnnuelle", &P::QuotiteAnnuelle, TGenreAffichage::Duree)
      .Decrire(14, "QuotiteService", &P::QuotiteService, TGenreAffichage::Duree)
      .DecrireTexte(15, "MaxHeuresParJour", places(&P::MaxHeuresParJour))
      .DecrireTexte(16, "MaxHeuresMatin", places(&P::MaxHeuresMatin))
      .DecrireTexte(17, "MaxHeuresApresMidi", places(&P::MaxHeuresApresMidi))
      .Decrire(18, "MaxHeuresServices", &P::MaxHeuresServices, TGenreAffichage::Duree)
      .DecrireTexte(19, "MaxMatinsTravailles",
                    [](const P& p) { return TexteDemiJournees(p.MaxMatinsTravailles); })
      .DecrireTexte(20, "MaxApresMidisTravailles",
                    [](const P& p) { return TexteDemiJournees(p.MaxApresMidisTravailles); })
      .Decrire(21, "JoursLibresGarantis", &P::JoursLibresGarantis)
      .Decrire(22, "DemiJoursLibresGarantis", &P::DemiJoursLibresGarantis)
      .DecrireTexte(23, "OccupationPonderee", calculee(&P::OccupationPonderee, true))
      .DecrireTexte(24, "AHE", calculee(&P::AHE, true))
      .DecrireTexte(25, "Decharge", calculee(&P::Decharge, true))
      .DecrireTexte(26, "DureeRestante", duree(&P::DureeRestante))
      .Decrire(27, "EstExtrait", &P::EstExtrait, TGenreAffichage::VraiFaux)
      .Decrire(DecrireStatut, "Statut", &P::Statut, TGenreAffichage::LibelleReference)
      .Decrire(29, "RemplacantPotentiel", &P::RemplacantPotentiel)
      .Decrire(30, "NombreHeuresP1", &P::NombreHeuresP1)
      .DecrireTexte(31, "DemiJourneesAbsence", calculee(&P::DemiJourneesAbsence, false))
      .DecrireTexte(32, "DateNaissance", [](const P& p) { return TexteDate(p.DateNaissance); })
      .DecrireTexte(33, "LieuNaissance", [](const P& p) { return p.LieuNaissance.str(); })
      .DecrireTexte(34, "Diplome", [](const P& p) { return p.Diplome.str(); })
      .Decrire(DecrireEtablissementVS, "EtablissementVS", &P::EtablissementVS,
               TGenreAffichage::LibelleReference)
      .DecrireTexte(36, "DureeComplementaireService", duree(&P::DureeComplementaireService))
      .DecrireTexte(37, "Commentaire", [](const P& p) { return p.Commentaire.str(); })
      .DecrireTexte(38, "Date entrée echelon",
                    [](const P& p) { return TexteDate(p.DateEntreeEchelon); })
      .Decrire(39, "Note inspection", &P::NoteInspection)
      .DecrireTexte(40, "Numero Insee", [](const P& p) { return p.NumeroInsee.str(); })
      .Decrire(DecrireMatiere, "Matiere", &P::Matiere)
      .Decrire(DecrireAccepteSMS, "AccepteSMS", &P::AccepteSMS);
  t.D.ChampsIdentification = {DecrireNom, DecrirePrenom};
  t.D.ChampsLibelle = {DecrireNom};
  // The engine reaches the extraction flag through its byte offset in the structure, so it must
  // remain the offset of EstExtrait.
  t.D.ChampExtraction = offsetof(P, EstExtrait);

  // The starting values of a new teacher. CreerProfesseurNonDesigne also goes through them before
  // putting in its own name and count.
  t.D.Initialiser = [](void* a) {
    P& p = *static_cast<P*>(a);
    // One occurrence is an ordinary teacher; EstProfesseurMultiple answers true from 2 on.
    p.NombreDOccurences = 1;
    p.Civilite = WinCivilite::NumeroCiviliteParDefaut();
    p.Discipline = UniteTable::NumeroParDefautDe("DISCIPLINE");
    p.QuotiteService = WinPreference::InfosBaseCourante().ServiceProfesseurParDefaut;
    // In minutes, so one hour.
    p.MaxHeuresServices = 60;
    // 8 is the value for no limit, shown as "*" by TexteDemiJournees; the afternoons take the
    // same.
    p.MaxMatinsTravailles = 8;
    p.MaxApresMidisTravailles = 8;
    p.Statut = UniteTable::NumeroParDefautDe("STATUT");
    p.Matiere = WinMatiere::NumeroMatiereParDefaut();
  };
  t.D.CreerParDefaut = [] {
    CreerProfesseur("", "");
    CreerProfesseurNonDesigne();
  };
  t.D.EstParDefaut = [](const void* a) { return EstParDefaut(*static_cast<const P*>(a)); };
  // Searches for the two empty names, which is the same rule as EstParDefaut: the two must change
  // together.
  t.D.AllerAuParDefaut = [] { return AllerAuProfesseurDeNom("", ""); };
  t.D.ParDefautSelonSesArticles = true;
  // After a base is read, the default teachers it lacks. A new base, read
  // from an empty file, gets them from the reset of its tables that follows,
  // once the tables they refer to have their own.
  t.D.ApresLecture = [](TNetXi&) {
    if (!NetBases::CreationNouvelleBase) CreerProfesseursParDefaut();
    return true;
  };
  t.EnregistrementParDefaut("le professeur par défaut", {}, [] {
     return CreerProfesseur("", "");
   }).ControleNonExtrait("Erreur : Le professeur par défaut est extrait");
  // This record has its own way to be found and created. Its check compares the number of
  // occurrences with OccurencesNonDesigne and, when it differs, sets it again through the ordinary
  // setter, which works on the current teacher.
  t.EnregistrementParDefaut("le professeur non désigné", &AllerAuProfesseurNonDesigne,
                            &CreerProfesseurNonDesigne)
      .ControleParDefaut(
          "Le professeur non désigné n'a pas le bon nombre d'occurences",
          [](const P& p) { return p.NombreDOccurences == OccurencesNonDesigne; }, {},
          [] { return ModifierNombreDOccurencesProfesseurCourant(OccurencesNonDesigne); })
      .ControleNonExtrait("Erreur : Le professeur non désigné est extrait");
  // The bit is worked out from the current record by its name; nothing is stored in the teacher
  // for it.
  t.D.Utilisations = {{BitNonDesigne, &EstProfesseurNonDesigne}};
  // The undesignated teacher stands for the teacher a course does not name
  // yet: the base always holds it.
  t.D.Indispensable = [](const void*) { return EstProfesseurNonDesigne(); };
  // The three limits are counted in places, whose length depends on the base, so a teacher brought
  // from another base needs them recomputed. The half-day limits and the guaranteed free days are
  // plain counts and keep their values.
  t.D.ConvertirPourFusion = [](void* a, const TContexteFusion& contexte) {
    P& p = *static_cast<P*>(a);
    ConvertirMaxHeures(p.MaxHeuresParJour, p.MaxHeuresMatin, p.MaxHeuresApresMidi,
                       contexte.BaseSource, contexte.BaseCible);
  };
  // The deletion of a teacher, in its order: its absences and the
  // replacements it makes, the classes it is the second then the first
  // principal teacher of, its availabilities, the details, the precisions,
  // the course links, the family assignments, the AHE hours, the
  // distribution services, its rooms in meeting sessions, the violations
  // that name it, the letters sent to it, its places in the room groups'
  // lists, its links to GEP teachers, the memberships of poles, the poles
  // coordinated, the dated changes of its course occurrences;
  // then the post hours of the disciplines. (The forecast services and the
  // other tables that refer to a teacher take their steps at their places
  // as they are built.)
  t.Cascade("ABSENCE.NumeroProfesseur")
      .Cascade("ABSENCE.NumeroRemplacant")
      .Cascade("CLASSE.NumeroProfPrincipal2")
      .Cascade("CLASSE.NumeroProfPrincipal")
      .Cascade("DISPONIBILITE.NumeroArticle")
      .Cascade("INDISPONIBILITEPARTICIPANTCONSEIL.NumeroParticipant")
      .Cascade("INFOSPROFESSEUR.NumeroProfesseur")
      .Cascade("PRECISION.NumeroProfesseur")
      .Cascade("RELATIONALIGNEMENTMATIERE.NumeroProfesseur")
      // Its teaching courses first lose it as the course screens take a
      // teacher off, so that the distribution of services follows.
      .Cascade([](std::uint32_t professeur) {
        // Must come before the step on RELATIONCOURSRESSOURCE: it works from the links between the
        // teacher and its courses, and that step removes them.
        WinServiceRepartition::RetirerRessourceDeSesCours(WinRelationCoursRessource::Professeur,
                                                          professeur);
      })
      .Cascade("RELATIONCOURSRESSOURCE.NumeroRessource")
      .Cascade("RELATIONFAMILLE.NumeroElement")
      .Cascade("RELATIONPROFAHE.NumeroProf")
      .Cascade("RELATIONPROFNIVEAU.NumeroProf")
      .Cascade("RELATIONPROFMATIERE.NumeroProf")
      .Cascade("RELATIONPROFSINCOMPATIBLES.NumeroProf1")
      .Cascade("RELATIONPROFSINCOMPATIBLES.NumeroProf2")
      .Cascade("RELATIONREMPLACANTMATIERE.NumeroRemplacant")
      .Cascade("RELATIONSERVICEREPARTCOURS.NumeroProfDuCours")
      .Cascade("SERVICEPREVISIONNEL.NumeroProfesseur")
      .Cascade("SERVICEREPARTITION.NumeroProfesseur")
      .Cascade("SERVICEREPARTITION.NumeroProfInitial")
      .Cascade("DISPONIBILITERENCONTRE.NumeroParticipant")
      .Cascade("RENCONTRE.NumeroProfesseur")
      .Cascade("RELATIONSESSIONRENCONTREPROFSALLE.NumeroProfesseur")
      .Cascade("VIOLATION.NumeroRessource")
      .Cascade("CourrierEnvoye.NumeroDestinataire")
      .Cascade("SMS.NumeroDestinataire")
      .Cascade("PRIORITERESSOURCEGROUPEDESALLES.NumeroRessource")
      .Cascade("RELATIONPROFESSEURPROFESSEURGEP.NumeroProfesseur")
      .Cascade("RELATIONPROFPOLE.NumeroProf")
      .Cascade("POLEDISCIPLINAIRE.NumeroCoordinateur")
      .Cascade("DerniereModifAbsenceCours.NumeroProfesseur")
      .Cascade([](std::uint32_t) {
        // The discipline is read from the buffer, which must still hold the teacher being deleted;
        // the number received is not needed. For a teacher of the default discipline no
        // recalculation is started.
        if (Unite().Tampon()->Discipline != UniteTable::NumeroParDefautDe("DISCIPLINE") &&
            Services.CalculerHeuresPosteDisciplines)
          Services.CalculerHeuresPosteDisciplines();
      });
  return std::move(t).Description();
}

// Through the setter of a maximum: `ecrire` sets the value and what follows
// from it.
bool ModifierMaximum(std::uint8_t champ, const std::function<void(P&)>& ecrire) {
  // No value is passed to the setter: `ecrire` changes the record itself. A day limit and the
  // half-day limits it lowers are thus written by a single modification.
  return Unite().ModifierCourant(champ, {}, [&](void* a) { ecrire(*static_cast<P*>(a)); });
}

}  // namespace

// The table is built at the first call, which avoids depending on the order in which the files'
// static objects are constructed. Each later call returns the same object, with its one current
// position and buffer.
TTableDe<TProfesseur>& Unite() {
  static TTableDe<TProfesseur> unite(Description());
  return unite;
}

// Keeps the rule that a morning or afternoon limit does not exceed the day's. 0 means no limit, so
// a day of 0 leaves the half-days alone and a half-day of 0 stays so. With a morning of 8 and an
// afternoon of 0, a day set to 6 gives 6 and 0. Raising the day later does not give the 8 back.
bool ModifierMaxHeuresParJourProfesseurCourant(std::int32_t places) {
  return ModifierMaximum(ChampMaxHeuresParJour, [places](P& p) {
    p.MaxHeuresParJour = places;
    if (places == 0) return;
    if (p.MaxHeuresMatin != 0 && p.MaxHeuresMatin > places) p.MaxHeuresMatin = places;
    if (p.MaxHeuresApresMidi != 0 && p.MaxHeuresApresMidi > places) p.MaxHeuresApresMidi = places;
  });
}

// The value asked for is silently lowered to the day's limit: with a day of 6, asking for 8 stores
// 6, and asking for 0 stores 0, no limit. When the day has no limit the value is stored as given.
bool ModifierMaxHeuresMatinProfesseurCourant(std::int32_t places) {
  return ModifierMaximum(ChampMaxHeuresMatin, [places](P& p) {
    p.MaxHeuresMatin = p.MaxHeuresParJour != 0 ? std::min(places, p.MaxHeuresParJour) : places;
  });
}

// Same cap as for the morning. The morning and afternoon are not compared with each other, so
// their sum may exceed the day's limit.
bool ModifierMaxHeuresApresMidiProfesseurCourant(std::int32_t places) {
  return ModifierMaximum(ChampMaxHeuresApresMidi, [places](P& p) {
    p.MaxHeuresApresMidi = p.MaxHeuresParJour != 0 ? std::min(places, p.MaxHeuresParJour) : places;
  });
}

// This setter and the next two go through the ones for the current teacher, so the caps between
// day and half-days hold here as well.
bool ModifierMaxHeuresParJourProfesseur(std::uint32_t numero, std::int32_t places) {
  return Unite().AppliquerA(numero,
                            [&] { return ModifierMaxHeuresParJourProfesseurCourant(places); });
}

bool ModifierMaxHeuresMatinProfesseur(std::uint32_t numero, std::int32_t places) {
  return Unite().AppliquerA(numero,
                            [&] { return ModifierMaxHeuresMatinProfesseurCourant(places); });
}

bool ModifierMaxHeuresApresMidiProfesseur(std::uint32_t numero, std::int32_t places) {
  return Unite().AppliquerA(numero,
                            [&] { return ModifierMaxHeuresApresMidiProfesseurCourant(places); });
}

// Two empty names create the default teacher, since the names are what tells it.
bool CreerProfesseur(std::string_view nom, std::string_view prenom) {
  return Unite().Creer([&](void* a) {
    P& p = *static_cast<P*>(a);
    p.Nom = nom;
    p.Prenom = prenom;
  });
}

// Translated at each call. The same text creates the undesignated teacher, finds it and recognises
// it, so all these uses must get the same translation, and Initialiser must have registered the
// text beforehand.
std::string NomProfesseurNonDesigne() {
  return Traduction::Traduire("WinProfesseur/NomProfNonDesigné");
}

// Fills the shared buffer directly, then inserts it as it stands. The starting values must come
// first because they set the count to 1, which is replaced here by OccurencesNonDesigne. Whatever
// the buffer held is lost. False when there is no buffer.
bool CreerProfesseurNonDesigne() {
  P* p = Unite().Tampon();
  if (!p) return false;
  Unite().Initialiser(p);
  p->Nom = NomProfesseurNonDesigne();
  p->NombreDOccurences = OccurencesNonDesigne;
  return InsererProfesseurCourant();
}

// The empty first name is part of the search key: a teacher of the same last name with a first
// name is not the one found.
bool AllerAuProfesseurNonDesigne() { return AllerAuProfesseurDeNom(NomProfesseurNonDesigne(), ""); }

// The guard puts the position back when the function ends, after the number has been read. 0 when
// the base does not hold the teacher.
std::uint32_t NumeroProfesseurNonDesigne() {
  TGardePosition garde(Unite());
  return AllerAuProfesseurNonDesigne() ? Unite().NumeroCourant() : 0;
}

bool EstProfesseurNonDesigne() {
  // The number is tested first because a search writes the name sought into the buffer before
  // knowing whether such a teacher exists. On the name alone, a failed search for the undesignated
  // teacher would pass for a success.
  return Unite().NumeroCourant() != 0 && Unite().Tampon()->Nom.vue() == NomProfesseurNonDesigne();
}

// The buffer serves as the search key, so its names are overwritten even when nothing is found:
// changes not yet saved in it must be written before the call.
bool AllerAuProfesseurDeNom(std::string_view nom, std::string_view prenom) {
  P* p = Unite().Tampon();
  if (!p) return false;
  p->Nom = nom;
  p->Prenom = prenom;
  return Unite().ChercherExact(IndexNoms);
}

bool EstProfesseurMultiple() { return NombreDOccurencesProfesseurCourant() > 1; }

bool ParcourirListeProfesseurs(const TListeNumeros& liste, const std::function<bool()>& action) {
  return Unite().ParcourirListe(liste, action);
}

bool AjouterProfesseurCourantALaListe(TListeNumeros& liste) {
  return Unite().AjouterCourantALaListe(liste);
}

// The rank is the position in IndexNoms, by last name then first name, and not the number of the
// teacher.
bool AjouterRangProfesseurCourantALaListe(TListeNumeros& liste) {
  return Unite().AjouterRangCourantALaListe(liste, IndexNoms);
}

// Replaces the old discipline references of a base just read by numbers of the current table. It
// goes through the whole table and leaves no guard on the position.
void CorrigerDisciplinesProfesseurs() {
  // Files of version 10 and later named their disciplines by Ident: they
  // were resolved while read.
  if (!Version::EstAnterieure(Version::VersionBase, 10, 0, 0, 0, 1)) return;
  TUniteTable* disciplines = UniteTable::Trouver("DISCIPLINE");
  // 0 when there is no discipline table; the teachers then all end up with discipline 0.
  const std::uint32_t parDefaut = disciplines ? disciplines->NumeroParDefaut() : 0;
  ParcourirProfesseurs(0, [&] {
    P& p = *Unite().Tampon();
    // A copy, because TraduireReference replaces the value in place. The field gets the translated
    // number on success; an empty or untranslatable reference gets the default discipline.
    std::uint32_t d = p.Discipline;
    p.Discipline =
        d != 0 && disciplines && WinTranslation::TraduireReference(d, disciplines->Handle())
            ? d
            : parDefaut;
    // Written directly, without the discipline's setter, so DisciplineChangee is not called for
    // each teacher during this conversion.
    Xi::Modifier(Unite().Handle());
    // False goes on to the next teacher.
    return false;
  });
}

// ---- Texts

std::string LibelleProfesseurCourant(int mode) {
  // With last name "Nom", first name "Prenom" and civility "M.", mode 2 gives "Nom Prenom", 3 "Nom
  // P.", 4 "NP", 6 "M. Nom P.", 9 "M. Prenom Nom" and 10 "Nom Prenom (M.)". The text is empty when
  // no teacher is current.
  if (Unite().NumeroCourant() == 0) return std::string();
  const P& p = *Unite().Tampon();
  const std::string nom = p.Nom.str(), prenom = p.Prenom.str();
  const std::string civilite = WinCivilite::LibelleCivilite(p.Civilite);
  // Takes one byte, which is one character in the ANSI texts used here. An empty name gives an
  // empty initial, with no error.
  const auto initiale = [](const std::string& s) { return MajusculesAnsi(s.substr(0, 1)); };
  const auto avecCivilite = [&](const std::string& s) {
    return civilite.empty() ? s : civilite + " " + s;
  };
  // Each form falls back to the last name alone when the first name is empty, which avoids a stray
  // space or a lone point.
  const std::string nomPrenom = prenom.empty() ? nom : nom + " " + prenom;
  const std::string nomInitiale = prenom.empty() ? nom : nom + " " + initiale(prenom) + ".";
  const std::string prenomNom = prenom.empty() ? nom : prenom + " " + nom;
  switch (mode) {
    case 0:
      return nom;
    case 1:
      return prenom;
    case 2:
      return nomPrenom;
    case 3:
      return nomInitiale;
    case 4: {
      std::string initiales = initiale(nom) + initiale(prenom);
      // A single initial gets a point, "N." for example, while two stay bare. With both names
      // empty the size is 0 and the text stays empty.
      if (initiales.size() == 1) initiales += '.';
      return initiales;
    }
    case 5:
      return avecCivilite(nomPrenom);
    case 6:
      return avecCivilite(nomInitiale);
    case 7:
      return avecCivilite(nom);
    case 8:
      return prenomNom;
    case 9:
      return avecCivilite(prenomNom);
    case 10:
      return civilite.empty() ? nomPrenom : nomPrenom + " (" + civilite + ")";
    // A mode outside 0 to 10 gives an empty text, not an error.
    default:
      return std::string();
  }
}

// The text stays empty when the number leads to no teacher, as the function that fills it is then
// not run.
std::string LibelleProfesseur(std::uint32_t numero, int mode) {
  std::string texte;
  Unite().AppliquerA(numero, [&] {
    texte = LibelleProfesseurCourant(mode);
    return true;
  });
  return texte;
}

std::string TexteInfosProfesseurCourant() { return InfosProfesseurCourant(); }

// Empty when no teacher is current, which tells that case from a count of 0.
std::string TexteNombreDOccurencesProfesseurCourant() {
  return Unite().NumeroCourant() ? IntToStr(NombreDOccurencesProfesseurCourant()) : std::string();
}

std::string CiviliteProfesseurCourant() {
  return WinCivilite::LibelleCivilite(Unite().ValeurCourante(&P::Civilite));
}

std::string CiviliteProfesseur(std::uint32_t numero) {
  return WinCivilite::LibelleCivilite(Unite().Valeur(numero, &P::Civilite));
}

std::string LibelleDisciplineProfesseurCourant() {
  return TexteDiscipline(DisciplineProfesseurCourant(), LibelleDiscipline);
}

std::string NomDisciplineProfesseurCourant() {
  return TexteDiscipline(DisciplineProfesseurCourant(), NomDiscipline);
}

namespace {

// Refreshes the computed values, then reads the one asked for; the reverse order would return the
// figure from before the refresh. The hook is skipped when no teacher is current or when no module
// has set it, and the stored value is then read as it is.
std::int32_t Calculee(std::int32_t P::*champ) {
  if (Unite().NumeroCourant() != 0 && Services.MettreAJourValeursCalculees)
    Services.MettreAJourValeursCalculees();
  return Unite().ValeurCourante(champ);
}

// An empty text means no current teacher, whereas a computed value of 0 is still written as a
// duration.
std::string TexteCalculee(std::int32_t P::*champ) {
  if (Unite().NumeroCourant() == 0) return std::string();
  return TexteDuree(Calculee(champ));
}

}  // namespace

std::int32_t OccupationPondereeProfesseurCourant() { return Calculee(&P::OccupationPonderee); }
std::int32_t AHEProfesseurCourant() { return Calculee(&P::AHE); }
std::int32_t DechargeProfesseurCourant() { return Calculee(&P::Decharge); }
std::int32_t DemiJourneesAbsenceProfesseurCourant() { return Calculee(&P::DemiJourneesAbsence); }

std::string TexteOccupationPondereeProfesseurCourant() {
  return TexteCalculee(&P::OccupationPonderee);
}
std::string TexteAHEProfesseurCourant() { return TexteCalculee(&P::AHE); }
std::string TexteDechargeProfesseurCourant() { return TexteCalculee(&P::Decharge); }

// In minutes: a service of 1080 with a discharge of 180 leaves 900. When they are equal the text
// is that of a zero duration; when the discharge exceeds the service it is empty, so no negative
// duration is shown.
std::string TexteServiceHorsDechargeProfesseurCourant() {
  if (Unite().NumeroCourant() == 0) return std::string();
  const std::int32_t decharge = DechargeProfesseurCourant();
  const std::int32_t service = QuotiteServiceProfesseurCourant();
  return service < decharge ? std::string() : TexteDuree(service - decharge);
}

std::string TexteDemiJourneesAbsenceProfesseurCourant() {
  if (Unite().NumeroCourant() == 0) return std::string();
  return IntToStr(DemiJourneesAbsenceProfesseurCourant());
}

std::string TexteNombreDePlaces(std::int32_t places) {
  // 0 is the absence of a limit, as in the setters of the maximums.
  if (places == 0) return "*";
  const std::int32_t parHeure = WinPreference::InfosBaseCourante().PlacesParHeure;
  // Without a usable number of places per hour the raw count is given, which also avoids a
  // division by zero below.
  if (parHeure <= 0) return IntToStr(places);
  // With 4 places per hour, 8 places give "2" and 10 leave a remainder of 2. In minutes that is 2
  // x 15, the hour separator between 2 and 30; in decimals 2 x 25, the decimal separator between 2
  // and 50.
  const std::int32_t heures = places / parHeure, reste = places % parHeure;
  if (reste == 0) return IntToStr(heures);
  const Times::TReglages& r = Times::Reglages();
  // "%.2d" keeps two digits: with 12 places per hour, one place over is 5 minutes, written "05".
  if (r.SaisieEnMinutes)
    return Format("%d%s%.2d", heures, std::string(1, r.SeparateurHeure), reste * (60 / parHeure));
  return Format("%d%s%.2d", heures, std::string(1, r.SeparateurDecimal), reste * (100 / parHeure));
}

// The current number is tested because a limit of 0 is shown as "*": without the test, no teacher
// at all would read as a teacher without limit.
std::string TexteMaxHeuresParJourProfesseurCourant() {
  return Unite().NumeroCourant() ? TexteNombreDePlaces(MaxHeuresParJourProfesseurCourant())
                                 : std::string();
}

std::string TexteMaxHeuresMatinProfesseurCourant() {
  return Unite().NumeroCourant() ? TexteNombreDePlaces(MaxHeuresMatinProfesseurCourant())
                                 : std::string();
}

std::string TexteMaxHeuresApresMidiProfesseurCourant() {
  return Unite().NumeroCourant() ? TexteNombreDePlaces(MaxHeuresApresMidiProfesseurCourant())
                                 : std::string();
}

// Day, morning, afternoon, in that order. With no current teacher the three parts are empty and
// the text is "--".
std::string TexteMaxHeuresProfesseurCourant() {
  return TexteMaxHeuresParJourProfesseurCourant() + "-" + TexteMaxHeuresMatinProfesseurCourant() +
         "-" + TexteMaxHeuresApresMidiProfesseurCourant();
}

std::string TexteMaxMatinsTravaillesProfesseurCourant() {
  return Unite().NumeroCourant()
             ? TexteDemiJournees(Unite().ValeurCourante(&P::MaxMatinsTravailles))
             : std::string();
}

std::string TexteMaxApresMidisTravaillesProfesseurCourant() {
  return Unite().NumeroCourant()
             ? TexteDemiJournees(Unite().ValeurCourante(&P::MaxApresMidisTravailles))
             : std::string();
}

// Mornings then afternoons: limits of 8 and 4 give "*-4". With no current teacher the text is "-".
std::string TexteMaxDemiJourneesTravailleesProfesseurCourant() {
  return TexteMaxMatinsTravaillesProfesseurCourant() + "-" +
         TexteMaxApresMidisTravaillesProfesseurCourant();
}

std::string TexteLibresGarantisProfesseurCourant() {
  return TexteJoursLibresGarantisProfesseurCourant() + "-" +
         TexteDemiJoursLibresGarantisProfesseurCourant();
}

std::string StatutProfesseurCourant() {
  return Unite().TexteCourant(&P::Statut, TGenreAffichage::LibelleReference);
}

std::string TexteDateNaissanceProfesseurCourant() {
  return Unite().NumeroCourant() ? TexteDate(Unite().Tampon()->DateNaissance) : std::string();
}

std::string TexteDateEntreeEchelonProfesseurCourant() {
  return Unite().NumeroCourant() ? TexteDate(Unite().Tampon()->DateEntreeEchelon) : std::string();
}

std::string EtablissementVSProfesseurCourant() {
  return Unite().TexteCourant(&P::EtablissementVS, TGenreAffichage::LibelleReference);
}

std::string LibelleMatiereProfesseurCourant() {
  return WinMatiere::LibelleMatiere(MatiereProfesseurCourant());
}

// Rewrites the three limits in place, from the places of the source base to those of the target.
// 0, no limit, stays 0. The day comes first because the morning and afternoon are then capped by
// its converted value.
void ConvertirMaxHeures(std::int32_t& jour, std::int32_t& matin, std::int32_t& apresMidi,
                        std::int32_t baseSource, std::int32_t baseCible) {
  const TypeInfosBase& cible = WinPreference::InfosBase(baseCible);
  // The middle of the DemiPension period, in places of the target base, is taken as the end of the
  // morning. Bounds of 16 and 20 give 18; in a day of 40 places the morning then has at most 18
  // and the afternoon 22.
  const std::int32_t longueurMatin =
      (cible.DemiPension.DebutDemiPension + cible.DemiPension.FinDemiPension) / 2;
  // The conversion works on unsigned numbers, so the limits must not be negative.
  const auto convertir = [&](std::int32_t v) {
    return static_cast<std::int32_t>(WinMultiBases::ConvertirNombreDePlaces(
        static_cast<std::uint32_t>(v), baseSource, baseCible));
  };
  if (jour != 0) jour = std::min(convertir(jour), cible.PlacesParJour);
  if (matin != 0) {
    // With a morning length of 18 and a converted day of 15, a morning converted to 24 is first
    // brought to 18, then to 15 by the day.
    matin = std::min(convertir(matin), longueurMatin);
    if (jour != 0) matin = std::min(matin, jour);
  }
  if (apresMidi != 0) {
    apresMidi = std::min(convertir(apresMidi), cible.PlacesParJour - longueurMatin);
    if (jour != 0) apresMidi = std::min(apresMidi, jour);
  }
}

namespace {

// One hook has a default here; the three others start empty, which is why their callers test them
// before the call.
TServices ServicesParDefaut() {
  TServices s;
  s.ProfesseurDeRessourceAncienne = &WinOldSections::ProfesseurDeRessourceAncienne;
  return s;
}

}  // namespace

// Registers the hooks and the texts, resets the table, then gives Services its defaults. That last
// step erases hooks already set, so modules that fill them must be initialised afterwards.
void Initialiser() {
  Crochets::Declarer("WinProfesseur::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET(TServices, MettreAJourValeursCalculees, "WinMAJRessource"),
                         ZEM_CROCHET_PAR_DEFAUT(TServices, ProfesseurDeRessourceAncienne),
                         ZEM_CROCHET(TServices, CalculerHeuresPosteDisciplines, "WinDiscipline"),
                         ZEM_CROCHET(TServices, DisciplineChangee, "WinRepar"),
                     },
                     &ServicesParDefaut);
  Traduction::AjouterTextes(Textes);
  Unite().Reinitialiser();
  Services = ServicesParDefaut();
}

// Releases what the table has stored, while the static object of Unite() itself lives until the
// program ends.
void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinProfesseur
