/*
 * Notes the time at which an absence changed and answers which occurrences changed lately.
 * MemoriserModificationAbsence writes through Noter, which fills the table's single record buffer
 * and either inserts it or updates the record already holding the same key. The walks follow one
 * of the two indexes and make each record current in that buffer, where the purges and the filters
 * read it. The filters therefore need a current record, and the functions that name no course or
 * teacher need a current one set beforehand.
 */
#include "model/relations/WinDerniereModifAbsenceCours.h"

#include <algorithm>
#include <utility>

#include "framework/Crochets.h"
#include "framework/Domaine.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "model/WinTraitement.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBases.h"
#include "store/Xi.h"

namespace zem::WinDerniereModifAbsenceCours {

namespace {

using D = TDerniereModifAbsenceCours;

// Serves both dates of the description, so DateModif too is shown in the regional short date
// format, between quotes.
std::string TexteDate(TDateTime date) {
  // Built by appending (the optimiser sees an overlap in a concatenation).
  std::string texte(1, '\'');
  texte += FormatDateTime(Regional().FormatDateCourt, date);
  texte += '\'';
  return texte;
}

TDescriptionTable Description() {
  TDescripteur<D> t(NomTable, CodeTable, NomTable, NomTable, "le DerniereModifAbsenceCours");
  t.Modificateur(ChampDateModif, &D::DateModif);
  // Nothing to fall back on: a record whose course or teacher is wrong is
  // deleted by the check that corrects.
  t.Reference(&D::Cours, "NumeroCours", "COURS", {.Suppression = TSuppression::Supprimer});
  t.Reference(&D::Professeur, "NumeroProfesseur", "PROFESSEUR",
              {.Suppression = TSuppression::Supprimer});
  // The pieces must fill TailleFichier exactly: three 4-byte fields end at 12, the zeros carry on
  // to 16, and two 8-byte dates end at 32. Position is not part of the file record.
  t.Disposition(TailleFichier)
      .Champ(&D::Ident, 0)
      .Champ(&D::Cours, 4)
      .Champ(&D::Professeur, 8)
      .Zeros(12, 4)
      .Champ(&D::DateCours, 16)
      .Champ(&D::DateModif, 24);
  // Noter relies on this index being unique: a second record for the same course, teacher and date
  // is refused as a duplicate. With Cours as first segment, the records of one course lie side by
  // side.
  t.Index(IndexCoursProfesseurDate, true)
      .Segment(&D::Cours, Comparai::ComparaisonCardinaux)
      .Segment(&D::Professeur, Comparai::ComparaisonCardinaux)
      .Segment(&D::DateCours, Comparai::ComparaisonDates);
  // Not unique, as a teacher has one record for each course and date concerned.
  t.Index(IndexProfesseur, false).Segment(&D::Professeur, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireCours, "Cours", &D::Cours)
      .Decrire(DecrireProfesseur, "Professeur", &D::Professeur)
      .DecrireTexte(DecrireDateCours, "DateCours",
                    [](const D& d) { return TexteDate(d.DateCours); })
      .DecrireTexte(DecrireDateModif, "DateModif",
                    [](const D& d) { return TexteDate(d.DateModif); });
  t.D.ChampsIdentification = {0};
  // A merge of bases carries no record of this table.
  t.D.ModesDeFusion = TModesFusion{};
  return std::move(t).Description();
}

// The record of (current course, teacher, date) noted as changed at `date`.
void Noter(std::uint32_t cours, std::uint32_t professeur, TDateTime dateModif,
           TDateTime dateCours) {
  D* d = Unite().Tampon();
  // The buffer may still hold the record that was current before, so it is reset before the key
  // and the time are filled in.
  Unite().Initialiser(d);
  d->Cours = cours;
  d->Professeur = professeur;
  d->DateCours = dateCours;
  d->DateModif = dateModif;
  // The insertion doubles as the test for an existing record. If an occurrence noted at time 5 is
  // noted again at time 7, the second insertion reports a duplicate, the old record is made
  // current and its DateModif goes from 5 to 7. The status is read before the search, which uses
  // the store as well. After any other failure nothing more is done.
  if (InsererDerniereModifAbsenceCoursCourante()) return;
  if (Xi::Statut == Xi::StatutDoublon &&
      AllerADerniereModifAbsenceCours(cours, professeur, dateCours))
    ModifierDateModifDerniereModifAbsenceCoursCourante(dateModif);
}

// Every record that passes the test deleted (numbers collected first).
void SupprimerSi(const std::function<bool(const D&)>& test) {
  // The action answers false even after a deletion, because true would end the walk with records
  // still to test.
  ParcourirDernieresModifsAbsenceCours(0, [&] {
    if (test(*Unite().Tampon())) SupprimerDerniereModifAbsenceCoursCourante(true);
    return false;
  });
}

}  // namespace

// The table is built at the first call, so it does not depend on the order in which the program's
// static objects are initialised.
TTableDe<TDerniereModifAbsenceCours>& Unite() {
  static TTableDe<TDerniereModifAbsenceCours> unite(Description());
  return unite;
}

bool AllerADerniereModifAbsenceCours(std::uint32_t cours, std::uint32_t professeur,
                                     TDateTime dateCours) {
  // Every segment of the index is given a value, since one left out would keep whatever the buffer
  // held and the search would aim at another key.
  return Unite().AllerALaCle(IndexCoursProfesseurDate, [&](D& d) {
    d.Cours = cours;
    d.Professeur = professeur;
    d.DateCours = dateCours;
  });
}

void MemoriserModificationAbsence(std::uint32_t professeur, std::int32_t remplacant,
                                  TDateTime dateModif, TDateTime dateCours) {
  // Without an open table or a current course there is nothing to attach the change to, and the
  // call does nothing.
  if (!Unite().Handle()) return;
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (cours == 0) return;
  // Noter moves the table's position and overwrites its buffer. The guard is created before the
  // first call and gives the position back when the function returns.
  TGardePosition garde(Unite());
  Noter(cours, professeur, dateModif, dateCours);
  // The replacement is signed, and 0 or less means there is none, so the conversion comes after
  // the test. Teacher 12 replaced by 15 gives two records with the same course, date and time;
  // with 0 only the record of 12 is written.
  if (remplacant > 0) Noter(cours, static_cast<std::uint32_t>(remplacant), dateModif, dateCours);
}

bool ParcourirDernieresModifsAbsenceDuCours(std::uint32_t cours,
                                            const std::function<bool()>& action) {
  return Unite().Parcourir(IndexCoursProfesseurDate, action,
                           [&] { return Unite().Tampon()->Cours == cours; });
}

bool ParcourirDernieresModifsAbsenceDuCoursCourant(const std::function<bool()>& action) {
  // The course number is taken once, by value, so the action may move to another course without
  // changing which records are walked.
  return ParcourirDernieresModifsAbsenceDuCours(WinCours::Unite().NumeroCourant(), action);
}

bool ParcourirDernieresModifsAbsenceDuProfesseur(std::uint32_t professeur,
                                                 const std::function<bool()>& action) {
  return Unite().Parcourir(IndexProfesseur, action,
                           [&] { return Unite().Tampon()->Professeur == professeur; });
}

bool ParcourirDernieresModifsAbsenceDuProfesseurCourant(const std::function<bool()>& action) {
  return ParcourirDernieresModifsAbsenceDuProfesseur(WinProfesseur::Unite().NumeroCourant(),
                                                     action);
}

void SupprimerDernieresModifsAbsenceDuCoursCourantAvant(TDateTime date) {
  ParcourirDernieresModifsAbsenceDuCoursCourant([&] {
    // The comparison is strict: a record changed exactly at the date given stays.
    if (Unite().Tampon()->DateModif < date) SupprimerDerniereModifAbsenceCoursCourante(true);
    return false;
  });
}

void SupprimerDernieresModifsAbsenceHorsPeriode(TDateTime debut, TDateTime fin) {
  // Both bounds belong to the period: with debut 10 and fin 20, the dates 9 and 21 go while 10 and
  // 20 stay.
  SupprimerSi([&](const D& d) { return d.DateCours < debut || d.DateCours > fin; });
}

void SupprimerToutesLesDernieresModifsAbsenceCours() {
  if (!Unite().Handle()) return;
  {
    // The inner block ends this command before the creation of the default records, which runs
    // under a command code of its own. The modification is opened and closed inside the command.
    WinTraitement::TCommandeEnCours commande(Unite().Code(3, 2));
    NetBases::DebutModification(1, 1);
    SupprimerSi([](const D&) { return true; });
    NetBases::FinModification(0);
  }
  CreerDernieresModifsAbsenceCoursParDefaut();
}

bool EstModificationRecenteCourante(TDateTime d1, TDateTime d2, TDateTime d3) {
  if (Unite().NumeroCourant() == 0) return false;
  const D& d = *Unite().Tampon();
  // The period includes both ends but the time of change must be later than d3. For the period 10
  // to 16 and d3 = 5, an occurrence of day 16 changed at 6 passes, and one changed at 5 does not.
  return d1 <= d.DateCours && d.DateCours <= d2 && d.DateModif > d3;
}

bool EstModificationRecenteDeRessourceCourante(std::uint8_t genre, std::uint32_t ressource,
                                               TDateTime d1, TDateTime d2, TDateTime d3) {
  if (Unite().NumeroCourant() == 0) return false;
  const std::uint32_t professeur = Unite().Tampon()->Professeur;
  bool concerne = false;
  // A teacher is compared directly. For another genre the service is asked about the current
  // course, so the caller must have made the record's course current; while no service is set, the
  // answer is false.
  if (genre == 0) {
    concerne = professeur == ressource;
  } else if (Services.RessourcesAssociees) {
    TypeDomaineHebdomadaire semaines{};
    TMethodesDomaine::DomaineEntreDates(semaines, d1, d2,
                                        WinPreference::InfosBaseCourante().DateDebutAnnee);
    const std::vector<std::uint32_t> profs =
        Services.RessourcesAssociees(genre, ressource, semaines);
    // The binary search is only valid because the service returns its teachers in increasing
    // order.
    concerne = std::binary_search(profs.begin(), profs.end(), professeur);
  }
  return concerne && EstModificationRecenteCourante(d1, d2, d3);
}

// The teaching courses of a teacher during a week, as the absences see them.
bool ParcourirCoursDuProfesseur(std::uint32_t professeur, int semaine,
                                const std::function<bool(const WinAbsence::TCoursVu&)>& action) {
  TypeDomaineHebdomadaire w{};
  w.Inclure(semaine);
  return WinRelationCoursRessource::ParcourirCoursDeRessource(
      0, professeur, 0,
      [&](void*) {
        const TCours& c = *WinCours::Unite().Tampon();
        // The view is filled afresh from the course buffer and lives only for the call, so an
        // action that needs it later must copy it.
        WinAbsence::TCoursVu vu;
        vu.Place = c.Place;
        vu.Duree = c.Duree;
        vu.Semaines = c.DomaineCours;
        vu.RangCalendrier = WinCalendrier::Unite().Valeur(c.Calendrier, &TCalendrier::Rang);
        return action(vu);
      },
      nullptr, false, false, false, w);
}

void Initialiser() {
  Crochets::Declarer("WinDerniereModifAbsenceCours::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET(TServices, RessourcesAssociees, "WinPreci"),
                         ZEM_CROCHET(TServices, DaterCoursCourant, "WinAffCours"),
                     });
  Unite().Reinitialiser();
  // Empties the services, so the modules that provide them must set theirs after this call.
  Services = TServices{};
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinDerniereModifAbsenceCours
